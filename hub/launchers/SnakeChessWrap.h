#pragma once
// Snakes and ladders: its four seats, then always the map window of map group 1 (even with one map or
// none), then the game on the chosen map.

#include "hub/records/ChessPlayerSet.h"

class SnakeChessWrap {
public:
    static constexpr int kMapGroup = 1;

    static void Jump(int lvl);
    static ChessPlayerSets DefaultSeats();
};
