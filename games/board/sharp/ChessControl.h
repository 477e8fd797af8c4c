#pragma once
// The base of one move of a grid game.

class ChessControl {
public:
    virtual ~ChessControl() = default;
};
