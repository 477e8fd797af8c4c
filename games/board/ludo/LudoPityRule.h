#pragma once
// The ludo roll with its pity rule for a seat that has no piece on the road: such a seat's first failing roll
// stands, its second to fourth are rolled once more, and its fifth failing roll in a row is a six. A six, or a
// piece on the road, starts the count again. Draws go through engine::Random.

#include <vector>

class LudoPityRule {
public:
    // Per seat: rolls in a row that found no piece on the road and gave no releasing face.
    std::vector<int> noChessCtrlTimes;
    int maxNoChessSet = 5;
    // Die result indices that release a piece; the first one is the forced result.
    std::vector<int> continueDiceIdx{5};

    // A count of 0 for each seat, at every game start.
    void Reset(int seats);
    // The result index (0 .. maxDice - 1) of a roll of the seat.
    int Roll(int seat, bool hasChessOnRoad, int maxDice);

private:
    bool IsContinue(int r) const;
};
