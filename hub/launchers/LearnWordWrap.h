#pragma once
// Word learning: the word-group picker, which opens its groups itself.

class LearnWordWrap {
public:
    static void Jump(int lvl);
};
