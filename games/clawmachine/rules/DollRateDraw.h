#pragma once
// The two weighted picks of the claw machine, given the drawn number r (the caller draws it):
//   a refill takes the first entry whose running sum is greater than r, r in [0, total): each egg comes with
//     probability weight / total, and an entry of weight 0 never comes;
//   an egg opening takes the first entry whose running sum is at least r, r in [0, last running sum): the first
//     entry wins one value more than its weight (weights 10, 20: r 0..10 and 11..29), a first entry of weight 0
//     wins at r = 0.

#include <optional>
#include <vector>

#include "games/clawmachine/rules/RateInt.h"

class DollRateDraw {
public:
    // ext of entry i = rate of entry i + ext of entry i - 1.
    static void FillRunningSums(std::vector<RateInt>& list);
    // Sum of the weights.
    static int Total(const std::vector<RateInt>& list);
    // The last running sum (0 for an empty list).
    static int LastRunningSum(const std::vector<RateInt>& list);

    // The num of the first entry with ext > r; none when no entry has.
    static std::optional<int> PickFirstAbove(const std::vector<RateInt>& list, int r);
    // The num of the first entry with ext >= r; none when no entry has.
    static std::optional<int> PickFirstAtLeast(const std::vector<RateInt>& list, int r);
};
