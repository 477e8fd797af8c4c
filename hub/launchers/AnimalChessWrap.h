#pragma once
// Animal chess: the two seats, then the game; no computer seat means two children play.

#include "hub/records/ChessPlayerSet.h"

class AnimalChessWrap {
public:
    static void Jump(int lvl);
    static ChessPlayerSets DefaultSeats();
};
