#pragma once
// Letter tracing: the letter picker, which opens its letters itself.

class WriteUnitWrap {
public:
    static void Jump(int lvl);
};
