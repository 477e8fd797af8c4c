#pragma once
// A listen group of letters as the group choice lists it: its game, number, total and letter units.

#include <memory>
#include <vector>

#include "core/table/EnglishAlphabet.h"
#include "games/english/units/EnglishUnitData.h"

struct EnglishUnitDataGroup {
    int type = 0;   // the game
    int group = 0;  // the listen group
    int totalStar = 0;
    std::vector<EnglishUnitData::Ptr> list;

    // One group per run of consecutive rows with the same listen_group, in table order; each letter worth
    // unitStar, the group unitStar times its letters.
    static std::vector<EnglishUnitDataGroup> FromListenRuns(const std::vector<std::shared_ptr<EnglishAlphabet>>& rows,
                                                            int game, int unitStar);
};
