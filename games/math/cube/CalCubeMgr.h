#pragma once
// The counting-cube questions: a pile stacked in a corner, rows from front to back, each a list of column
// heights from left to right. Heights never grow toward the right nor toward the back, so every hidden cube
// is implied by the visible ones. The choices are consecutive numbers holding the total.

#include <array>
#include <vector>

#include "core/utils/KvZone.h"
#include "games/math/common/CalGameQustionBaseMgr.h"
#include "games/math/cube/V4Int.h"

class CalCubeMgr : public CalGameQustionBaseMgr {
public:
    // The question's content (CalGameData::ext).
    using Pile = std::vector<std::vector<int>>;

    // Per difficulty, VeryEasy to Hard: the target total's least and most.
    static const std::array<KvZone, 4> countZones;
    // x: least height of the first column; y: its most height and the columns per row; w: the most rows.
    static constexpr std::array<V4Int, 4> lrs{{{1, 3, 1, 3}, {2, 4, 1, 4}, {3, 5, 2, 4}, {4, 6, 2, 5}}};
    static constexpr std::array<int, 4> anwserCounts{4, 4, 6, 8};
    static constexpr std::array<int, 4> anwserCounts2{4, 4, 4, 4};
    // Seconds of the per-answer countdown in Endless.
    static constexpr std::array<float, 4> askTimes{15, 20, 20, 25};

    KvZone cZone{countZones[0]};
    V4Int lr{lrs[0]};

    void DoReset() override;
    void addNewQuesion() override;
    // A new pile for the current settings.
    Pile MakePile() const;
    static int Total(const Pile& pile);
};
