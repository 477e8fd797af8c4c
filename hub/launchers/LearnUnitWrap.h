#pragma once
// Letter learning: the letter picker, which opens its letters itself.

class LearnUnitWrap {
public:
    static void Jump(int lvl);
};
