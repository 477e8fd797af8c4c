/*
 * Checks the weighted draw in its two forms, which differ only at the boundaries between entries.
 * Weights are first turned into running sums in ext, and both picks rely on those sums being
 * filled. Runs walks through the whole range of drawn numbers instead of sampling, so a boundary
 * that moves by one changes the expected text.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "games/clawmachine/rules/DollRateDraw.h"

namespace {

// Takes pairs of num and weight and fills the running sums, so the lists are ready for either
// pick.
std::vector<RateInt> Rates(std::initializer_list<std::pair<int, int>> entries) {
    std::vector<RateInt> list;
    for (auto [num, rate] : entries) list.push_back({num, rate, 0});
    DollRateDraw::FillRunningSums(list);
    return list;
}

// Which entry each r in [0, range) picks, run-length coded: "1x10 2x20" = entry 1 for ten values, then 2.
std::string Runs(const std::vector<RateInt>& list, int range, bool atLeast) {
    std::string out;
    std::optional<int> current;
    int count = 0;
    auto flush = [&] {
        // The first call comes before any run has been counted and must add nothing.
        if (count == 0) return;
        if (!out.empty()) out += ' ';
        out += (current ? std::to_string(*current) : std::string("-")) + "x" + std::to_string(count);
    };
    for (int r = 0; r < range; ++r) {
        auto pick = atLeast ? DollRateDraw::PickFirstAtLeast(list, r) : DollRateDraw::PickFirstAbove(list, r);
        if (r > 0 && pick == current) {
            ++count;
            continue;
        }
        flush();
        current = pick;
        count = 1;
    }
    // The loop writes a run only when the next one begins, so the last run is still pending here.
    flush();
    return out;
}

TEST(DollRateDrawTest, RunningSums) {
    auto list = Rates({{7, 10}, {8, 0}, {9, 20}});
    EXPECT_EQ(list[0].ext, 10);
    // A weight of 0 repeats the sum before it, so a scan from the front meets the earlier entry
    // first.
    EXPECT_EQ(list[1].ext, 10);
    EXPECT_EQ(list[2].ext, 30);
    EXPECT_EQ(DollRateDraw::Total(list), 30);
    EXPECT_EQ(DollRateDraw::LastRunningSum(list), 30);
    EXPECT_EQ(DollRateDraw::LastRunningSum({}), 0);
}

// Every r of the draw's range: a refill takes the first running sum above r, an opening the first at least r.
TEST(DollRateDrawTest, WhichEntryEachDrawnNumberPicks) {
    struct Case {
        const char* what;
        std::vector<RateInt> list;
        bool atLeast;
        const char* runs;
    };
    const Case cases[] = {
        {"machine 10/20", Rates({{1, 10}, {2, 20}}), false, "1x10 2x20"},
        {"groups 10/20", Rates({{1, 10}, {2, 20}}), true, "1x11 2x19"},
        {"machine, first weight 0 never comes", Rates({{1, 0}, {2, 30}}), false, "2x30"},
        {"groups, first weight 0 comes at r = 0", Rates({{0, 0}, {2, 30}}), true, "0x1 2x29"},
        {"machine, a middle weight 0 never comes", Rates({{1, 5}, {2, 0}, {3, 5}}), false, "1x5 3x5"},
        {"groups, a middle weight 0 never comes", Rates({{1, 5}, {2, 0}, {3, 5}}), true, "1x6 3x4"},
        {"one entry", Rates({{4, 3}}), true, "4x3"},
    };
    // The range ends below the last sum, so r goes from 0 to 29 for weights 10 and 20. At r = 10
    // the sum 10 is not above r, which gives entry 2, but it is at least r, which gives entry 1:
    // hence 10 and 20 values against 11 and 19.
    for (const Case& c : cases)
        EXPECT_EQ(Runs(c.list, DollRateDraw::LastRunningSum(c.list), c.atLeast), c.runs) << c.what;
}

TEST(DollRateDrawTest, NothingToPick) {
    // Total 0: Random::Range(0, 0) draws 0, which no running sum exceeds.
    EXPECT_EQ(DollRateDraw::PickFirstAbove(Rates({{1, 0}, {2, 0}}), 0), std::nullopt);
    // Here 0 is at least 0, so the first entry is picked although all weights are 0.
    EXPECT_EQ(DollRateDraw::PickFirstAtLeast(Rates({{1, 0}, {2, 0}}), 0), 1);
    EXPECT_EQ(DollRateDraw::PickFirstAbove({}, 0), std::nullopt);
    EXPECT_EQ(DollRateDraw::PickFirstAtLeast({}, 0), std::nullopt);
    // A number beyond the last sum picks nothing; it is not clamped to the last entry.
    EXPECT_EQ(DollRateDraw::PickFirstAtLeast(Rates({{1, 10}}), 11), std::nullopt);
}

}  // namespace
