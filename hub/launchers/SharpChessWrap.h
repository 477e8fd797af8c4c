#pragma once
// Tic-tac-toe: the two seats, then the game.

#include "hub/records/ChessPlayerSet.h"

class SharpChessWrap {
public:
    static void Jump(int lvl);
    static ChessPlayerSets DefaultSeats();
};
