#pragma once
// A board coordinate: column x (left is x - 1) and row y (up is y - 1). The games give it their own meaning;
// ludo and snakes and ladders keep a road position in y.

struct ChessPosition {
    int x = 0;
    int y = 0;

    // The one comparison of positions: there is deliberately no operator==.
    bool IsSamePos(const ChessPosition& other) const { return x == other.x && y == other.y; }
};
