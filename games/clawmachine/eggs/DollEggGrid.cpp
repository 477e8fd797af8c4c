/*
 * Works out the column count and centring offset once, in the constructor, so that Position is
 * plain integer arithmetic on the index.
 */
#include "games/clawmachine/eggs/DollEggGrid.h"

#include <cmath>

DollEggGrid::DollEggGrid(float zoneWidth, int spaceX, int spaceY) : spaceX_(spaceX), spaceY_(spaceY) {
    if (spaceX_ <= 0) {
        fellBack_ = true;
        return;
    }
    // At spacing 170 a width of 340 gives inner 85 and one column; 339 gives 84, so 168 / 170 is 0
    // and falls back.
    int inner = static_cast<int>(std::trunc(zoneWidth / 2.0f - static_cast<float>(spaceX_ / 2)));
    int columns = 2 * inner / spaceX_;
    if (columns < 1) {
        fellBack_ = true;
        return;
    }
    columns_ = columns;
    half_ = spaceX_ * (columns_ - 1) / 2;
}

// columns_ stays at 1 on the fallback, so the division holds; with 5 columns, index 7 is column 2,
// row 1.
DollEggGridPoint DollEggGrid::Position(int index, int rx, int ry) const {
    int col = index % columns_;
    int row = index / columns_;
    return {static_cast<float>(rx + spaceX_ * col - half_), static_cast<float>(ry + spaceY_ * row)};
}
