#pragma once
// One jump of a road, in 1-based road positions: a piece that ends its move on x is carried to y (a ladder when
// y > x, a snake when y < x). Layouts write it as {"x": 9, "y": 13}.

struct ChessJumpPath {
    int x = 0;
    int y = 0;
};
