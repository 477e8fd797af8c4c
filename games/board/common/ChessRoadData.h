#pragma once
// A road of a race board as plain data: how many cells it has and what its positions mean. The window reads it
// off the board's road component and hands it to the rules; the road component answers its own cell lookups
// through the same queries, so the rules and the pieces on screen always agree.
//
// Cells are 0-based (cell i is the road's i-th cell); positions are 1-based (a piece at position p stands on
// cell p - 1, position 0 is off the road), as the jump, stop and again lists are.

#include <optional>
#include <vector>

#include "games/board/common/ChessJumpPath.h"

class ChessRoadData {
public:
    int cellCount = 0;
    // Faces of the die the board is played with.
    int maxDice = 6;
    // Per cell: its index in the common ring, -1 for a cell off the ring. Empty on a board without a ring.
    std::vector<int> ringIndex;
    std::vector<ChessJumpPath> jumpPaths;
    std::vector<int> stopPaths;
    std::vector<int> againPaths;

    bool HasCell(int i) const { return i >= 0 && i < cellCount; }
    // The cells a piece passes from cell cur (-1: not on the road yet) over step cells: none when step < 1; with
    // canMoveNoRoad none also when the walk would end before the first or past the last cell; without it the
    // walk is cut short at the road's end.
    std::optional<std::vector<int>> GetRoadPath(int cur, int step, bool canMoveNoRoad) const;
    bool IsAgainPath(int pos) const;
    bool IsNeedStop(int pos) const;
    // The cell the first jump starting at pos lands on; -1 when none starts there, its end is not a cell of the
    // road, or pos lies outside 0..cellCount.
    int GetCurCanJump(int pos) const;
    // The end position of the first jump starting at pos, or pos itself.
    int GetCurJumpPos(int pos) const;
    // The ring index of the cell under position pos; -1 off the ring or off the road.
    int GetRingIndex(int pos) const;
    // The serpentine order of a board's cells laid out in rows of w: entry i is the cell that becomes the i-th.
    // Every odd row (the second, fourth, ...) runs backwards; even rows and a trailing partial row keep their
    // order. The plain order for w of 0 or less.
    static std::vector<int> SnakeOrder(int count, int w);
    // A chain of more jumps than the road has can only be a cycle.
    bool IsJumpCycle(int jumpsInARow) const { return jumpsInARow > static_cast<int>(jumpPaths.size()); }

private:
    const ChessJumpPath* FirstJumpAt(int pos) const;
};
