#pragma once
// The rows of the difficulty lists, which the level window also calls again to rebuild after an unlock. Rows
// are pooled CommonLvlData; the launcher returns every pooled row before it builds the next list, so a list's
// rows stay valid while it is open.

#include <memory>
#include <string>
#include <vector>

#include "hub/catalogue/OtherGameType.h"
#include "hub/levels/CommonLvlData.h"

class CommonLvlRows {
public:
    using Rows = std::vector<std::shared_ptr<CommonLvlData>>;

    // One open, free row per title, in order; then each difficulty price of the game ("OtherGameHardUnlock"
    // rows with its game_id and a hard inside the titles) prices its row, a later price of a row replacing an
    // earlier one; prices outside the titles are skipped.
    static Rows BuildHardRows(OtherGameType type, const std::vector<std::string>& hardTitles);
    // One row per "SchultCube" table row, priced and titled by it.
    static Rows BuildSchultRows();
};
