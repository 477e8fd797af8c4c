#pragma once
// A snakes-and-ladders board: one serpentine road of 10 x 10 cells, position 1 at the bottom left, rows
// alternating direction upwards, 100 at the top left. Jumps, stop and again cells are given in positions.

#include <string>
#include <vector>

#include "BoardJson.h"

class SnakeBoard {
public:
    struct Jump {
        int from = 0;
        int to = 0;
    };
    struct Specials {
        std::vector<Jump> ladders;
        std::vector<Jump> snakes;
        std::vector<int> stops;
        std::vector<int> agains;
    };

    static constexpr int kW = 10;
    static constexpr int kCells = kW * kW;

    static Json Build(const std::string& name, const Specials& specials);
};
