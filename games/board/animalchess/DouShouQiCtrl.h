#pragma once
// One move of animal chess: flip chess (isOpen), or move it to nextPos, taking eatTager when the move ends.

#include "games/board/common/ChessData.h"
#include "games/board/common/ChessPosition.h"

struct DouShouQiCtrl {
    ChessDataPtr chess;
    ChessPosition nextPos;
    // The opposing piece on nextPos, or none.
    ChessDataPtr eatTager;
    bool isOpen = false;
};
