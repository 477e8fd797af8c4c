#pragma once
// Find the letter: the letter picker, then the letter of the picked alphabet-table row.

class FindUnitWrap {
public:
    static void Jump(int lvl);
};
