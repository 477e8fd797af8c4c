#pragma once
// The ludo rules for two to four seats: four pieces a seat wait in the seat's base (position 0), enter the seat's
// road on a six, run around the common ring and up the seat's home stretch, and must land exactly on the final
// cell (position N, the road's cell count). A plain model owned by the window: the window hands it the roads as
// plain data, calls Move and CheckJumpOrStop as the pieces walk, and plays out the results it is told.
//
// Positions are 1-based road positions of the piece's own seat; the ring index ties cells that several seat roads
// share. Own pieces never share a cell except the final one; opposing pieces may (a capture is the window's call,
// EatChesses sends them home).

#include <map>
#include <vector>

#include "engine/base/Event.h"
#include "games/board/common/ChessData.h"
#include "games/board/common/ChessRoadData.h"
#include "games/board/common/TurnGamePlayer.h"

class LudoChessMgr {
public:
    // A participant's turn phase (TurnGamePlayer::state).
    enum class PlayerState { None = 0, Chromophore = 1, SelectChess = 2, Move = 3, Complected = 4, Stoping = 5 };

    static constexpr int kSeats = 4;
    static constexpr int kChessesPerSeat = 4;

    // The piece walks the cells (road cells of its seat).
    engine::Event<const ChessDataPtr&, const std::vector<int>&> OnMove;
    // The piece jumps to the cell.
    engine::Event<const ChessDataPtr&, int> OnJump;
    // The piece has come to rest.
    engine::Event<const ChessDataPtr&> OnStop;

    // Seat index to its four pieces in inner order; seats that do not play have no entry.
    std::map<int, std::vector<ChessDataPtr>> csDatas;
    std::vector<ChessRoadData> roads;
    ChessRoadData commonRoad;
    // Per seat: 0 not playing, 1 a person, 2 a computer.
    std::vector<int> players;
    // Seats in the order they brought their fourth piece home.
    std::vector<int> winPlayers;
    // Seat index to its number of finished pieces.
    std::map<int, int> winChesses;
    // Die result indices (face - 1) that give another roll and release a piece.
    std::vector<int> ContinueRollDiceIdx;

    static int StateOf(PlayerState s) { return static_cast<int>(s); }

    void Init(ChessRoadData ring, std::vector<ChessRoadData> seatRoads, std::vector<int> seatPlayers,
              std::vector<int> continueRollDiceIdx);
    // New pieces, all in their bases, for the seats that play.
    void Replay(std::vector<ChessRoadData> seatRoads, std::vector<int> seatPlayers);
    // Clears the finishing counts and order and puts every piece back in its base.
    void Restart() { DoRestart(); }

    int GetWinChessCount(int seat) const;
    // The ring index of the cell under the position, -1 in the base, on the home stretch or off the road.
    int GetCommonRoadPosIdx(int seat, int pos) const;
    // The cells a move of step passes, or none: the move would pass the final cell, or end on an own piece
    // anywhere but the final cell.
    std::optional<std::vector<int>> GetStepPaths(int seat, int inner, int step) const;
    // The seat's pieces that may move with the face (1..6), in inner order: a piece in the base only on a
    // releasing face (with a step of 1), any other with a step of face.
    std::vector<ChessDataPtr> GetCanMoveChess(int seat, int face) const;
    // The step a piece moves with the face: 1 from the base (on a releasing face only), else the face; 0 when it
    // cannot move.
    int GetStep(const ChessDataPtr& piece, int face) const;
    // Moves the piece by step and raises OnMove, or OnStop when it cannot move. A piece reaching the final cell
    // counts as finished.
    void Move(int seat, int inner, int step);
    // At the end of a walk or a jump: a jump that starts under the piece carries it on (OnJump) unless an own
    // piece stands at its end (the final cell excepted); otherwise OnStop. A jump onto the final cell finishes
    // the piece.
    void CheckJumpOrStop(int seat, int inner);
    // Every piece of another seat on the ring cell under the piece goes back to its base; they are returned in
    // seat and inner order. None from the home stretch or the base.
    std::vector<ChessDataPtr> EatChesses(int seat, int inner);

    bool IsFinishPoint(int seat, int pos) const;
    bool IsFinish(int seat, int inner) const;
    static bool IsFinish(const TurnGamePlayer& player) { return player.state == StateOf(PlayerState::Complected); }
    static bool IsInCoreBuilder(int pos) { return pos == 0; }
    // A piece of the seat on the road (neither in the base nor finished).
    bool HasChessOnRoad(int seat) const;
    bool IsContinueDice(int diceIdx) const;
    void ReFillCoreBuilder(int seat, int inner);
    // The road cell under the piece, -1 when it is in its base or the piece does not exist.
    int GetPath(int seat, int inner) const;
    ChessDataPtr GetChess(int seat, int inner) const;
    const ChessRoadData* GetRoad(int seat) const;

protected:
    virtual void DoRestart();

private:
    bool OwnChessOn(int seat, int pos, const ChessDataPtr& except) const;
    void CountFinish(int seat);

    // Jumps since the last move, to break a cycle of jumps on a faulty board.
    int jumpsInARow_ = 0;
};
