#pragma once
// The board game has no window: nothing opens.

class MonopolyGameWrap {
public:
    static void Jump(int lvl);
};
