#pragma once
// The one way a tic-tac-toe mark is placed, by a person or the computer: a move on an occupied cell changes
// nothing; otherwise the mark is written, then the mover wins on a line, the turn passes while a cell is empty,
// or the full board is a draw.

#include <memory>

#include "games/board/sharp/CubeChessControl.h"
#include "games/board/sharp/SharpChessGame.h"
#include "games/board/sharp/SharpChessRule.h"

class SharpChessGameController {
public:
    std::shared_ptr<SharpChessRule> rule;
    std::shared_ptr<SharpChessGame> game;
    // Reused for every move.
    CubeChessControl cc;

    void Init(std::shared_ptr<SharpChessGame> g);
    void Do(int x, int y, int type);
};
