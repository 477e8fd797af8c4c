#pragma once
// The word game has no window: nothing opens.

class WordGameWrap {
public:
    static void Jump(int lvl);
};
