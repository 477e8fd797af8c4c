/*
 * Holds the picture match's calculations: a level row gives the grid, DealRight mixes the
 * right-hand pictures, GridPos places the cards and IsAllMatched tests the order after a swap.
 */
#include "games/puzzle/match/KidMatchRules.h"

#include <numeric>
#include <utility>

#include "engine/base/Random.h"

const std::vector<KidMatchLevel>& KidMatchRules::Levels() {
    static const std::vector<KidMatchLevel> levels{{"games/drag2_2", "games/drop2_2", 2, 2, 80},
                                                   {"games/drag2_3", "games/drop2_3", 2, 3, 80},
                                                   {"games/drag3_4", "games/drop3_4", 3, 4, 160}};
    return levels;
}

const KidMatchLevel& KidMatchRules::Level(int lvl) {
    const auto& levels = Levels();
    // Returns an element of the Levels() list, not a copy: KidMatchWindow::SetLvl works out the
    // row number from its address. A negative level takes the last row too.
    return lvl == 0 || lvl == 1 ? levels[static_cast<std::size_t>(lvl)] : levels.back();
}

void KidMatchRules::setRandomFromArray(std::vector<int>& list) {
    const int n = static_cast<int>(list.size());
    for (int i = 1; i < n; ++i) {
        // j is never i - 1, so the item there has to move. From {1, 2, 3}, j = 2 gives {3, 2, 1},
        // then j = 2 again gives {3, 1, 2}.
        const int j = engine::Random::Range(i, n);
        std::swap(list[static_cast<std::size_t>(i - 1)], list[static_cast<std::size_t>(j)]);
    }
}

std::vector<int> KidMatchRules::DealRight(int slots) {
    std::vector<int> left(static_cast<std::size_t>(slots));
    std::iota(left.begin(), left.end(), 1);
    std::vector<int> right = left;
    // A single number cannot move, so without the slots > 1 test a one-slot deal would loop
    // forever.
    do {
        setRandomFromArray(right);
    } while (slots > 1 && right == left);
    return right;
}

// x grows from the list's left edge and y is negative below its top, with row 0 at the bottom. For
// W 800, H 600, w 100, h 120 and 2 x 2 slots, gx is 600 and gy 480; k = 5 is slot 2, column 0, row
// 1, right side, so x = 0 - 300 + 400 + 50 = 150 and y = 480 - 240 - 300 = -60.
engine::Vector3 KidMatchRules::GridPos(int k, float W, float H, float w, float h, int columns, int rows) {
    const float gridW = 2 * w;
    const float gx = columns > 1 ? (W - gridW) / static_cast<float>(columns - 1) : 0;
    const float gy = rows > 1 ? (H - h) / static_cast<float>(rows - 1) : 0;
    const float hw = (W - gridW) / 2;
    const float hw2 = W / 2;
    const float hh = (H - h) / 2;
    const float hh2 = H / 2;
    const int slot = k / 2;
    const int column = slot % columns;
    const int row = slot / columns;
    const float side = k % 2 == 1 ? gridW / 4 : -gridW / 4;
    return {gx * static_cast<float>(column) - hw + hw2 + side, gy * static_cast<float>(row) - hh - hh2, 0};
}

bool KidMatchRules::IsAllMatched(const std::vector<int>& numbersByIndex) {
    // A last number without a partner is ignored, and an empty list counts as matched.
    for (std::size_t k = 0; k + 1 < numbersByIndex.size(); k += 2)
        if (numbersByIndex[k] != numbersByIndex[k + 1]) return false;
    return true;
}
