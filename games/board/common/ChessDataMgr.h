#pragma once
// The rule base of a grid board: the pieces alive and taken, neighbour cells, the movement and danger queries
// the computer players ask, and how a capture ends: the game goes on, a side has lost, or the last two pieces
// decide. A plain model owned by its game window; games derive from it for their own deal and capture rule.
//
// Neighbour order decides every tie of the computer players: one step is up, down, left, right.
// The per-side queries refill one reusable list per side (cs), so a list they return stays valid only until
// the next per-side query for that side.

#include <map>
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "games/board/common/ChessData.h"
#include "games/board/common/ChessMoveReturn.h"
#include "games/board/common/ChessPosition.h"

class ChessDataMgr {
public:
    virtual ~ChessDataMgr() = default;

    int MaxHeng = 0;  // columns
    int MaxShu = 0;   // rows
    std::vector<ChessDataPtr> chessesOrigin;
    std::vector<ChessDataPtr> chessAlive;
    // Each piece at most once.
    std::vector<ChessDataPtr> chessDead;
    std::map<int, std::vector<ChessDataPtr>> cs;
    // Scratch cells of CanRunNoCareSafe.
    std::vector<ChessPosition> cpCanRun;

    // After a piece's position changed.
    engine::Event<const ChessDataPtr&> OnMove;
    // (eater, victim, isSame: equal ranks and both died, isOver: the capture ended the game).
    engine::Event<const ChessDataPtr&, const ChessDataPtr&, bool, bool> OnEat;
    // The sides that lost; both sides is a draw.
    engine::Event<const std::vector<int>&> OnChessAllBeDead;

    // Keeps the board size and the pieces, in the order the window built them.
    void Init(int maxHeng, int maxShu, std::vector<ChessDataPtr> chesses);
    void Restart() { DoRestart(); }

    // The side's alive pieces in chessAlive order (the side's reusable list).
    virtual const std::vector<ChessDataPtr>& GetGroupChessesAlive(int group);

    // The first alive piece on the cell, or none.
    virtual ChessDataPtr GetChessByPos(const ChessPosition& cell) const;
    // The first alive piece on the cell when it is a T; none for an empty cell or a piece of another type.
    template <typename T>
    std::shared_ptr<T> GetChessByPos(const ChessPosition& cell) const {
        return std::dynamic_pointer_cast<T>(GetChessByPos(cell));
    }
    // Same column and rows one apart, or same row and columns one apart.
    virtual bool IsCanWalkOneStep(const ChessPosition& p1, const ChessPosition& p2) const;
    // Up, down, left, right of the cell, each only when on the board.
    virtual std::vector<ChessPosition> GetNearbyOneStep(const ChessPosition& cell) const;
    // For each distance i up to range: the row i above (x - 1, x + 1, x - 2, x + 2 ... then x), the row i
    // below the same way, then (x - i, y) and (x + i, y); cells off the board are left out.
    virtual std::vector<ChessPosition> GetNearby(const ChessPosition& cell, int range) const;
    // The escape search over cells, in their order: the first enterable cell that is not in danger (SAFE),
    // else the first enterable one (DANGER), else NO_WAY. eatterPos takes no part in the scan.
    virtual ChessMoveReturn CanRun(const ChessDataPtr& piece, const ChessPosition& eatterPos,
                                   const std::vector<ChessPosition>& cells);
    // One safe step towards target: left, up, right, down in that order, each tried only when the target lies
    // that way; NO_WAY when none is safe.
    virtual ChessMoveReturn CanNear(const ChessDataPtr& piece, const ChessDataPtr& target) const;
    virtual bool CanMoveAndSafe(const ChessDataPtr& piece, const ChessPosition& cell) const;
    // The escape search over the piece's own neighbour cells.
    virtual ChessMoveReturn CanRunNoCareSafe(const ChessDataPtr& piece);
    // Some piece next to the cell may eat the given piece.
    virtual bool IsDanger(const ChessDataPtr& piece, const ChessPosition& cell) const;
    // The cell is empty or holds a usable piece of the other side, whether or not it may be eaten.
    virtual bool CanMoveToNoCareBeEat(const ChessDataPtr& piece, const ChessPosition& cell) const;
    // The piece exists and is alive.
    virtual bool IsCanUse(const ChessDataPtr& piece) const;
    // The cell is empty or holds a piece the moving one may eat. No adjacency test: callers pass neighbours.
    virtual bool CanMoveTo(const ChessDataPtr& piece, const ChessPosition& cell) const;
    // Puts the piece on the cell and raises OnMove; checks nothing and takes nothing (Eat does, after the move).
    virtual void MoveTo(const ChessDataPtr& piece, const ChessPosition& cell);
    // Resolves a capture; the eater already stands on the victim's cell.
    virtual void Eat(const ChessDataPtr& eater, const ChessDataPtr& victim);
    // One piece of each side is left: the higher rank wins at once (but rank 1 beats rank 8, as the rat the
    // elephant), face-down pieces counting with their animal; equal ones draw.
    virtual void WhenDown2Chess(const ChessDataPtr& eater, const ChessDataPtr& victim, bool isSame);
    // Base rule: different sides and b ranks strictly below a.
    virtual bool CanEat(const ChessDataPtr& a, const ChessDataPtr& b) const;

protected:
    // The deal of a game; the base one does nothing.
    virtual void DoRestart() {}
    bool IsOnBoard(int x, int y) const { return x >= 0 && x < MaxHeng && y >= 0 && y < MaxShu; }
    // Off the board: dead, out of chessAlive, into chessDead once.
    void TakeOff(ChessDataPtr piece);
    bool HasAlive(int group) const;
};
