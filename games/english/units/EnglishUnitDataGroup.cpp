/*
 * Folds the letter rows into groups in a single pass, opening a new group whenever listen_group
 * changes.
 */
#include "games/english/units/EnglishUnitDataGroup.h"

std::vector<EnglishUnitDataGroup> EnglishUnitDataGroup::FromListenRuns(
    const std::vector<std::shared_ptr<EnglishAlphabet>>& rows, int game, int unitStar) {
    std::vector<EnglishUnitDataGroup> groups;
    for (const auto& row : rows) {
        if (!row) continue;
        // Only the last group is compared: numbers 1, 1, 2, 1 give three groups, with totals 6, 3
        // and 3 at 3 stars a letter.
        if (groups.empty() || groups.back().group != row->listen_group) {
            groups.push_back({game, row->listen_group, 0, {}});
        }
        auto& open = groups.back();
        open.list.push_back(EnglishUnitData::FromEnglishAlphabet(*row, game, "", unitStar));
        open.totalStar += unitStar;
    }
    return groups;
}
