#pragma once
// One unit of the tracing window: what it traces and says, how many stars its bar shows and how many
// tracings complete it.

#include <string>
#include <string_view>

#include "games/english/units/EnglishUnitData.h"

struct DrawUnitData {
    std::string sePath;    // played after each tracing
    std::string iconPath;  // sheet of the unit's picture
    std::string word;      // stroke layout and sprite name
    int canGetStar = 0;
    int drawTimes = 3;

    // The unit's word and sound with the given sheet and counts.
    static DrawUnitData FromUnit(const EnglishUnitData& unit, std::string_view iconPath, int canGetStar,
                                 int drawTimes = 3) {
        return {unit.sePath, std::string(iconPath), unit.word, canGetStar, drawTimes};
    }
};
