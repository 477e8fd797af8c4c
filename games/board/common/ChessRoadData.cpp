/*
 * Answers questions about a race road from its plain lists without changing them. Walks come back
 * as lists of cells; the other queries take a position and subtract 1 where they need a cell. Both
 * jump queries share one lookup, so they agree on the entry that counts when two jumps start at
 * one position.
 */
#include "games/board/common/ChessRoadData.h"

#include <algorithm>

std::optional<std::vector<int>> ChessRoadData::GetRoadPath(int cur, int step, bool canMoveNoRoad) const {
    if (step < 1) return std::nullopt;
    if (canMoveNoRoad && (cur + step < 0 || cur + step >= cellCount)) return std::nullopt;
    std::vector<int> cells;
    cells.reserve(static_cast<std::size_t>(step));
    // On a road of 10 cells, cur 7 and step 3 give cells 8 and 9, or none at all with
    // canMoveNoRoad.
    for (int i = cur + 1; i <= cur + step && i < cellCount; ++i)
        if (i >= 0) cells.push_back(i);
    return cells;
}

bool ChessRoadData::IsAgainPath(int pos) const {
    return std::find(againPaths.begin(), againPaths.end(), pos) != againPaths.end();
}

bool ChessRoadData::IsNeedStop(int pos) const {
    return std::find(stopPaths.begin(), stopPaths.end(), pos) != stopPaths.end();
}

int ChessRoadData::GetCurCanJump(int pos) const {
    // The upper bound is inclusive because position cellCount is the last cell.
    if (pos < 0 || pos > cellCount) return -1;
    const ChessJumpPath* jump = FirstJumpAt(pos);
    // For a jump from 9 to 13 this returns cell 12, while GetCurJumpPos returns position 13.
    if (!jump || !HasCell(jump->y - 1)) return -1;
    return jump->y - 1;
}

int ChessRoadData::GetCurJumpPos(int pos) const {
    const ChessJumpPath* jump = FirstJumpAt(pos);
    return jump ? jump->y : pos;
}

int ChessRoadData::GetRingIndex(int pos) const {
    const int cell = pos - 1;
    // The ring list may be empty or shorter than the road, so its size is checked as well.
    if (!HasCell(cell) || cell >= static_cast<int>(ringIndex.size())) return -1;
    return ringIndex[static_cast<std::size_t>(cell)];
}

std::vector<int> ChessRoadData::SnakeOrder(int count, int w) {
    std::vector<int> order;
    for (int i = 0; i < count; ++i) order.push_back(i);
    if (w <= 0) return order;
    // Only full rows are turned: 8 cells in rows of 3 give 0 1 2 5 4 3 6 7.
    for (int row = 1; (row + 1) * w <= count; row += 2)
        std::reverse(order.begin() + row * w, order.begin() + (row + 1) * w);
    return order;
}

const ChessJumpPath* ChessRoadData::FirstJumpAt(int pos) const {
    auto it = std::find_if(jumpPaths.begin(), jumpPaths.end(), [pos](const ChessJumpPath& j) { return j.x == pos; });
    return it == jumpPaths.end() ? nullptr : &*it;
}
