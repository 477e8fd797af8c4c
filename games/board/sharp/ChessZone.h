#pragma once
// The base of a grid game's board.

class ChessZone {
public:
    virtual ~ChessZone() = default;
};
