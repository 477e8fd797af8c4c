#pragma once
// Connect the dots, at the level it is launched with.

class LinkLineWrap {
public:
    static void Jump(int lvl);
};
