#pragma once
// One move on a square grid: place the mark type at (x, y).

#include "games/board/sharp/ChessControl.h"

class CubeChessControl : public ChessControl {
public:
    int x = 0;
    int y = 0;
    int type = 0;
};
