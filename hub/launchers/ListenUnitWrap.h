#pragma once
// Letter listening: the letters in groups by their listen_group, walked in alphabet-table order, then the
// group picker.

#include <vector>

#include "hub/records/EnglishLetterGroup.h"

class ListenUnitWrap {
public:
    static void Jump(int lvl);
    static std::vector<EnglishLetterGroup> BuildGroups();
};
