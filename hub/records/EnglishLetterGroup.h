#pragma once
// One group of letters of a letter game, in alphabet-table order; the English side makes a unit of each letter
// with starsPerLetter stars.

#include <memory>
#include <vector>

#include "core/table/EnglishAlphabet.h"
#include "hub/catalogue/OtherGameType.h"

class EnglishLetterGroup {
public:
    OtherGameType type = OtherGameType::NONE;
    int group = 0;
    std::vector<std::shared_ptr<EnglishAlphabet>> letters;
    int starsPerLetter = 0;
    int totalStar = 0;  // starsPerLetter for every letter
};
