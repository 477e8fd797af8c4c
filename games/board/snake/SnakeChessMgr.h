#pragma once
// The snakes-and-ladders rules for one to four seats: one token a seat starts on position 1 of a winding road and
// moves on by the face rolled; a move must end exactly on the last position (N, the road's cell count), a move
// past it moves nothing. A jump under the token carries it on (ladders up, snakes down), jump after jump. A
// plain model owned by the window, which plays out the moves, jumps and stops it is told.

#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "games/board/common/ChessData.h"
#include "games/board/common/ChessRoadData.h"
#include "games/board/common/TurnGamePlayer.h"

class SnakeChessMgr {
public:
    // A participant's turn phase (TurnGamePlayer::state).
    enum class PlayerState { Waiting = 0, Turn = 1, Move = 2, Finished = 3, Stoping = 4 };

    ChessRoadData road;
    // Per seat: 0 not playing, 1 a person, 2 a computer.
    std::vector<int> players;
    // Per seat: its token, none for a seat that does not play. The position is in pos.y.
    std::vector<ChessDataPtr> csDatas;
    // Seats in the order their tokens reached the last position.
    std::vector<int> winPlayers;
    // Die result indices (face - 1) that give another roll.
    std::vector<int> ContinueRollDiceIdx;

    engine::Event<const ChessDataPtr&, const std::vector<int>&> OnMove;
    engine::Event<const ChessDataPtr&, int> OnJump;
    engine::Event<const ChessDataPtr&> OnStop;

    static int StateOf(PlayerState s) { return static_cast<int>(s); }

    void Init(ChessRoadData seatRoad, std::vector<int> seatPlayers, std::vector<int> continueRollDiceIdx);
    // New tokens on position 1 for the seats that play.
    void Replay(ChessRoadData seatRoad, std::vector<int> seatPlayers);
    // Clears the finishing order and puts every token back on position 1.
    void Restart() { DoRestart(); }

    // Moves token idx by step and raises OnMove; OnStop when the move would pass the last position.
    void Move(int idx, int step);
    // The cells a move of step passes; none for a seat without a token, a step below 1 or a move past the end.
    std::optional<std::vector<int>> GetStepPaths(int idx, int step) const;
    // After a move or a jump: the jump under the token (OnJump), else OnStop. A jump onto the last position
    // finishes the token; a finished token never jumps.
    void CheckJumpOrStop(int idx);

    static bool IsFinish(const TurnGamePlayer& player) { return player.state == StateOf(PlayerState::Finished); }
    bool IsFinish(int idx) const;
    bool IsContinueDice(int diceIdx) const;
    // The road cell of token idx, -1 without one.
    int GetPath(int idx) const;
    ChessDataPtr GetChess(int idx) const;

protected:
    virtual void DoRestart();

private:
    void CountFinish(int idx);

    int jumpsInARow_ = 0;
};
