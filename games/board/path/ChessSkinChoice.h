#pragma once
// The skin group a board game draws: the one at the index saved under the game's key. A stored index outside
// the groups (a table that shrank) draws group 0 and is logged; the stored value is left as it is.

#include <string_view>
#include <vector>

#include "games/board/skins/ChessSkinGroupData.h"

class ChessSkinChoice {
public:
    // Null without groups.
    static const ChessSkinGroupData* Current(const std::vector<ChessSkinGroupData>& groups, std::string_view key);
};
