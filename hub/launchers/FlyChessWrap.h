#pragma once
// Ludo: its four seats (at least two playing), then the map of map group 2 when there is a choice, then
// the game. Without any map nothing opens.

#include "hub/records/ChessPlayerSet.h"

class FlyChessWrap {
public:
    static constexpr int kMapGroup = 2;

    static void Jump(int lvl);
    static ChessPlayerSets DefaultSeats();
};
