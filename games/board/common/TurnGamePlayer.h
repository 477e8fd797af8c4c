#pragma once
// One participant of a turn game: its seat, side, whether a computer plays it and that computer's agent. Owned
// by the game's turn data manager; the turn manager and the agent only refer to it.

#include <any>
#include <memory>

#include "engine/base/Event.h"
#include "hub/records/ChessPlayerSet.h"

class AiAgent;
class TurnGamePlayer;

using TurnGamePlayerPtr = std::shared_ptr<TurnGamePlayer>;

class TurnGamePlayer {
public:
    // The seat in the game's seat list; fixed while the turn order is rotated or shuffled.
    int index = 0;
    bool isComputer = false;
    std::shared_ptr<AiAgent> aiagent;
    // Free for the game's own turn phases.
    int state = 0;
    // Free links for the game's own data (ludo: the seat record, the face rolled).
    std::any extObj;
    std::any extObj2;
    // Raised by SetGroup with the new side.
    engine::Event<int> OnSetGroup;

    // A participant for the seat at index of the seat list: index and side = index, isComputer = the seat's
    // isRobot, the seat record in extObj. None for a missing seat or one not selected.
    static TurnGamePlayerPtr FromSeat(const std::shared_ptr<ChessPlayerSet>& seat, int index);

    // The side or colour; -1 while not assigned.
    int group() const { return group_; }
    void SetGroup(int g);

private:
    int group_ = -1;
};
