#pragma once
// One piece of a board game: its side, rank, index within the side, cell and whether it was taken. Pieces are
// shared records: the rules, the moves and the rows that show them all point at the same one.

#include <memory>

#include "games/board/common/ChessPosition.h"

class ChessData {
public:
    virtual ~ChessData() = default;

    int group = 0;
    int num = 0;
    int groupInnerIdx = 0;
    ChessPosition pos;
    bool isDead = false;
};

using ChessDataPtr = std::shared_ptr<ChessData>;
