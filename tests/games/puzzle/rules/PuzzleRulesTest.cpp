// The rules of the picture card games without their windows: the pairs deal and level rows, picture
// match's deal, slot grid and win test, and the connect-the-dots model list.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/base/Random.h"
#include "games/puzzle/dots/LinkPointManager.h"
#include "games/puzzle/match/KidMatchRules.h"
#include "games/puzzle/pairs/KidPairsRules.h"

namespace {

// Calls the rule classes directly, with no window or running app. The deals are random, so the
// generator is seeded before a deal and its properties are checked over many seeds, while level
// rows and slot positions are compared with exact numbers. The two pairs games are two
// KidPairsRules objects with their own level tables, and the dots manager is filled by hand with
// three models.
TEST(KidPairsRules, EveryDealtPictureShowsOnExactlyTwoCards) {
    struct Case {
        int pairs, available;
    };
    // The deals of 15 from 15 and 10 from 10 have to use every picture; 6 from 40 leaves most
    // unused.
    for (const Case c : {Case{3, 15}, Case{15, 15}, Case{10, 10}, Case{6, 40}}) {
        for (std::uint32_t seed = 1; seed <= 50; ++seed) {
            engine::Random::InitState(seed);
            const std::vector<int> cards = KidPairsRules::Deal(c.pairs, c.available);
            ASSERT_EQ(cards.size(), static_cast<std::size_t>(2 * c.pairs));
            std::map<int, int> count;
            for (int n : cards) {
                EXPECT_GE(n, 1);
                EXPECT_LE(n, c.available);
                ++count[n];
            }
            EXPECT_EQ(count.size(), static_cast<std::size_t>(c.pairs));
            for (const auto& [n, k] : count) EXPECT_EQ(k, 2) << "picture " << n;
        }
    }
    // Too few pictures: a short deal, still in pairs.
    EXPECT_EQ(KidPairsRules::Deal(6, 4).size(), 8u);
}

TEST(KidPairsRules, LevelsPastTheTableTakeTheLastRow) {
    const KidPairsRules& find = KidPairsRules::FindPairs();
    const KidPairsRules& memory = KidPairsRules::Memory();
    EXPECT_EQ(find.levels[find.LevelRow(5)].pairs, 15);
    EXPECT_EQ(memory.levels[memory.LevelRow(5)].pairs, 10);
    // A level below 0 takes the last row as well, not the first.
    EXPECT_EQ(memory.levels[memory.LevelRow(-1)].pairs, 10);
    EXPECT_EQ(find.levels[find.LevelRow(2)].pairs, 10);
    EXPECT_EQ(memory.levels[memory.LevelRow(1)].seconds, 120);
    EXPECT_TRUE(find.pairVanishes);
    EXPECT_FALSE(memory.pairVanishes);
    EXPECT_EQ(find.numberCount, 15);
}

TEST(KidMatchRules, NoSlotStartsMatchedOnAnyLevel) {
    for (int lvl = 0; lvl < 3; ++lvl) {
        const int slots = KidMatchRules::Level(lvl).slots();
        // A plain shuffle of 4 leaves some number in place in 15 of its 24 orders, so a thousand
        // seeds would expose one.
        for (std::uint32_t seed = 1; seed <= 1000; ++seed) {
            engine::Random::InitState(seed);
            const std::vector<int> right = KidMatchRules::DealRight(slots);
            ASSERT_EQ(right.size(), static_cast<std::size_t>(slots));
            for (int i = 0; i < slots; ++i)
                ASSERT_NE(right[static_cast<std::size_t>(i)], i + 1) << "level " << lvl << " seed " << seed;
            std::vector<int> sorted = right;
            std::sort(sorted.begin(), sorted.end());
            for (int i = 0; i < slots; ++i) ASSERT_EQ(sorted[static_cast<std::size_t>(i)], i + 1);
        }
    }
}

TEST(KidMatchRules, LevelRowsSlotsAndWinTest) {
    EXPECT_EQ(KidMatchRules::Level(0).slots(), 4);
    EXPECT_EQ(KidMatchRules::Level(1).slots(), 6);
    EXPECT_EQ(KidMatchRules::Level(7).slots(), 12);
    EXPECT_EQ(KidMatchRules::Level(-2).seconds, 160);
    // 2 x 2 slots of 100 x 100 pictures in a 600 x 400 list: slot 0's two sides sit side by side at the bottom.
    const engine::Vector3 left = KidMatchRules::GridPos(0, 600, 400, 100, 100, 2, 2);
    const engine::Vector3 right = KidMatchRules::GridPos(1, 600, 400, 100, 100, 2, 2);
    const engine::Vector3 nextRow = KidMatchRules::GridPos(4, 600, 400, 100, 100, 2, 2);
    // Four pictures of 100 stand across 600: slot 0 has its x positions at 50 and 150, slot 1 at
    // 450 and 550. An even index is a left side, an odd one a right side, and index 4 starts slot
    // 2, one row up at y -50.
    EXPECT_FLOAT_EQ(left.x, 50);
    EXPECT_FLOAT_EQ(right.x - left.x, 100);
    EXPECT_FLOAT_EQ(left.y, -350);
    EXPECT_FLOAT_EQ(nextRow.y - left.y, 300);
    EXPECT_FLOAT_EQ(KidMatchRules::GridPos(3, 600, 400, 100, 100, 2, 2).x, 550);
    // Neighbours 2k and 2k + 1 must be equal; in the second list both numbers occur twice yet no
    // slot matches.
    EXPECT_TRUE(KidMatchRules::IsAllMatched({3, 3, 1, 1}));
    EXPECT_FALSE(KidMatchRules::IsAllMatched({3, 1, 1, 3}));
}

TEST(LinkPointManager, IndicesWrapBothWays) {
    LinkPointManager mgr;
    mgr.isInit = true;
    mgr.lk_lvs.resize(3);
    EXPECT_EQ(mgr.GetNextCpIndex(2), 0);
    EXPECT_EQ(mgr.GetNextCpIndex(0), 1);
    EXPECT_EQ(mgr.GetPrevCpIndex(0), 2);
    EXPECT_EQ(mgr.GetPrevCpIndex(2), 1);
    // GetCp does not wrap: past the end it gives null.
    EXPECT_EQ(mgr.GetCp(3), nullptr);
    EXPECT_NE(mgr.GetCp(2), nullptr);
}

}  // namespace
