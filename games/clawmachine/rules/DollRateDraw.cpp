/*
 * Draws from a weighted list by scanning its running sums, so FillRunningSums has to run before
 * LastRunningSum or either pick; Total adds up the weights themselves.
 */
#include "games/clawmachine/rules/DollRateDraw.h"

void DollRateDraw::FillRunningSums(std::vector<RateInt>& list) {
    int sum = 0;
    for (RateInt& entry : list) {
        sum += entry.rate;
        entry.ext = sum;
    }
}

int DollRateDraw::Total(const std::vector<RateInt>& list) {
    int total = 0;
    for (const RateInt& entry : list) total += entry.rate;
    return total;
}

int DollRateDraw::LastRunningSum(const std::vector<RateInt>& list) {
    return list.empty() ? 0 : list.back().ext;
}

// Weights 40, 0, 10 give sums 40, 40, 50: r = 39 takes the first entry, r = 40 the third and r =
// 50 none.
std::optional<int> DollRateDraw::PickFirstAbove(const std::vector<RateInt>& list, int r) {
    for (const RateInt& entry : list)
        if (entry.ext > r) return entry.num;
    return std::nullopt;
}

std::optional<int> DollRateDraw::PickFirstAtLeast(const std::vector<RateInt>& list, int r) {
    for (const RateInt& entry : list)
        if (entry.ext >= r) return entry.num;
    return std::nullopt;
}
