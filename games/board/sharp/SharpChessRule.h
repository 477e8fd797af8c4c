#pragma once
// The tic-tac-toe judge: a move may go on an empty cell, and wins when the row, the column or a diagonal through
// it holds three equal marks. Only the lines through the move are examined.

#include <memory>
#include <utility>

#include "games/board/sharp/CubeChessControl.h"
#include "games/board/sharp/CubeChessZone.h"

class SharpChessRule {
public:
    std::shared_ptr<CubeChessZone> zone;

    void AttachZone(std::shared_ptr<CubeChessZone> z) { zone = std::move(z); }
    // The target cell is on the board and empty.
    bool CheckCanDo(const CubeChessControl& move) const;
    bool CheckIsWin(const CubeChessControl& move) const;
    bool CheckIsLose(const CubeChessControl&) const { return false; }
    // The row through (x, y): the cells (x, y), (x + 1, y), (x + 2, y), wrapping past 2.
    bool CheckHengLine(int x, int y) const;
    // The column through (x, y), the same way along y.
    bool CheckShuLine(int x, int y) const;
    // A diagonal through (x, y): the main one when x = y, the other when x + y = 2.
    bool CheXieHeng(int x, int y) const;
    static int GetNextOffset(int pos) { return pos >= 2 ? 0 : pos + 1; }

private:
    int At(int x, int y) const { return zone ? zone->GetTypeFromPos(x, y) : 0; }
    bool Same(int a, int b, int c) const { return a == b && b == c; }
};
