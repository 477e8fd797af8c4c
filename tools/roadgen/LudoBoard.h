#pragma once
// A ludo board on a 15 x 15 grid: the 52-cell common ring, four seat roads of 57 positions (51 ring cells from the
// seat's start cell, then 5 home-stretch cells and the final cell), four bases of 4 slots. Seats go clockwise
// from the top left; seat s starts on ring cell 13 s + 1. Special cells are given by ring index and hold for
// every seat whose road passes them.

#include <string>
#include <vector>

#include "BoardJson.h"

class LudoBoard {
public:
    struct RingJump {
        int from = 0;
        int to = 0;
    };
    struct Specials {
        std::vector<RingJump> jumps;
        std::vector<int> stops;
        std::vector<int> agains;
    };

    static constexpr int kRing = 52;
    static constexpr int kSeats = 4;
    static constexpr int kHome = 6;

    static Json Build(const std::string& name, const Specials& specials);

private:
    // Grid column and row (row 0 at the top) of ring cell i.
    static std::pair<int, int> RingCell(int i);
    // Seat s's road position of ring cell i; 0 when the road does not pass it.
    static int SeatPos(int seat, int ring);
};
