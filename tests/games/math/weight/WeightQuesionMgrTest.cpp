/*
 * Runs WeightQuesionMgr against hand-made level data, checking how often a band is drawn, what a
 * question holds, how a balance is mirrored, and what comes out when puzzles or bands are missing.
 * The question tests fill the shared WeightLvlMgr list, call Reset with a difficulty, then ask
 * GetAns and read the choices, the right index and the balances carried in ext. Puzzles and
 * balances are held by shared_ptr, so a change made through one question shows in the test's own
 * records and in later questions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "WeightTestSupport.h"
#include "engine/testing/LogCapture.h"
#include "games/math/weight/WeightQuesionMgr.h"

namespace {

using math_test::kDraws;
using Balances = WeightQuesionMgr::Balances;

class WeightQuesionMgrTest : public math_test::WeightFixture {
protected:
    // Six bands holding the one puzzle.
    static void OnlyPuzzle(const WeightLvlUnitDataPtr& puzzle, int bands = 6) {
        // The bands all get the same pointer, so the puzzle comes up whichever band is drawn, and
        // a test need not control the draw.
        auto& lvls = WeightLvlMgr::inst().lvls;
        lvls.clear();
        for (int i = 0; i < bands; ++i) {
            lvls.push_back(std::make_shared<WeightLvlData>());
            lvls.back()->balances.push_back(puzzle);
        }
    }
    static BalanceDataPtr Balance(std::vector<int> left, std::vector<int> right, WeightType weight) {
        return std::make_shared<BalanceData>(BalanceData{std::move(left), std::move(right), weight});
    }
};

TEST_F(WeightQuesionMgrTest, BandsComeByTheDifficultysChances) {
    struct Case {
        CalGameHardType hard;
        std::array<double, 6> shares;
    };
    const Case cases[] = {
        {CalGameHardType::VeryEasy, {0.8, 0.2, 0, 0, 0, 0}},
        {CalGameHardType::Easy, {0.1, 0.7, 0.2, 0, 0, 0}},
        {CalGameHardType::Normal, {0, 0, 0, 0.2, 0.7, 0.1}},
        {CalGameHardType::Hard, {0, 0, 0, 0, 0.3, 0.7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.hard));
        WeightQuesionMgr mgr;
        mgr.Reset(CalGameModeType::Extrain, c.hard);
        std::array<int, 6> hits{};
        // The drawn band is used as an index unchecked, so DrawBand has to stay within 0 to 5.
        for (int i = 0; i < kDraws; ++i) ++hits[static_cast<std::size_t>(mgr.DrawBand())];
        for (std::size_t b = 0; b < 6; ++b)
            math_test::ExpectShare(hits[b], c.shares[b], 0.02, "band " + std::to_string(b));
    }
}

// Things 0, 1 on the first balance and 1, 2 on the second: the choices are 0, 1, 2 whatever the mirroring.
// The balances are the store's own records, mirrored in place, so the file's order holds for the first
// question; later ones take the order of the records as the last question left them.
TEST_F(WeightQuesionMgrTest, ChoicesAreTheThingsWhileBalancesMirror) {
    auto puzzle = std::make_shared<WeightLvlUnitData>();
    // The right choice is the thing numbered by weight. Both balances below have the heavier thing
    // on the right, so 0 < 1 < 2 and the answer is 2.
    puzzle->weight = 2;
    puzzle->list = {Balance({0}, {1}, WeightType::Right), Balance({1}, {2}, WeightType::Right)};
    OnlyPuzzle(puzzle);
    WeightQuesionMgr mgr;
    mgr.Reset(CalGameModeType::Extrain, CalGameHardType::Easy);
    EXPECT_EQ(mgr.GetAns(0)->answers, (std::vector<std::string>{"0", "1", "2"}));
    int mirrored = 0;
    for (int i = 0; i < 200; ++i) {
        CalGameDataPtr q = mgr.GetAns(i);
        // Sorted because the order may vary: with the first balance left as {1} against {0}, the
        // next question lists 1, 0, 2.
        std::vector<std::string> sorted = q->answers;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<std::string>{"0", "1", "2"}));
        // Must stop the test here, since -1 cast to size_t below would index far outside the
        // choices.
        ASSERT_GE(q->rightIndex, 0);
        EXPECT_EQ(q->answers[static_cast<std::size_t>(q->rightIndex)], "2");
        const auto& balances = std::any_cast<const Balances&>(q->ext);
        ASSERT_EQ(balances.size(), 2u);
        EXPECT_EQ(balances[0], puzzle->list[0]) << "the store's own record";
        // Each balance reads the same either way: 1 is heavier than 0.
        const bool flipped = balances[0]->left == std::vector<int>{1};
        mirrored += flipped;
        EXPECT_EQ(balances[0]->weight, flipped ? WeightType::Left : WeightType::Right);
        EXPECT_EQ(flipped ? balances[0]->right : balances[0]->left, std::vector<int>{0});
    }
    // An even chance gives about 100 of 200, with a standard deviation near 7, so these bounds
    // fail only when the mirroring is clearly lopsided.
    EXPECT_GT(mirrored, 50);
    EXPECT_LT(mirrored, 150);
}

TEST_F(WeightQuesionMgrTest, MirroringSwapsThePansAndTurnsTheBeam) {
    struct Case {
        WeightType before, after;
    };
    const Case cases[] = {{WeightType::Left, WeightType::Right},
                          {WeightType::Right, WeightType::Left},
                          {WeightType::Same, WeightType::Same}};
    for (const Case& c : cases) {
        // Pans of unequal size show that whole lists change places. A level beam has no side to
        // turn, so Same stays Same.
        BalanceData b{{3, 4}, {5}, c.before};
        WeightQuesionMgr::Mirror(b);
        EXPECT_EQ(b.left, std::vector<int>{5});
        EXPECT_EQ(b.right, (std::vector<int>{3, 4}));
        EXPECT_EQ(b.weight, c.after);
    }
}

TEST_F(WeightQuesionMgrTest, AQuestionWithoutAPuzzleHasNoBalanceAndNoChoice) {
    WeightLvlMgr::inst().lvls = {std::make_shared<WeightLvlData>()};
    WeightQuesionMgr mgr;
    mgr.Reset(CalGameModeType::Extrain, CalGameHardType::Hard);
    // Captured only after Reset, so the single error counted below comes from the three GetAns
    // calls.
    engine::testing::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        CalGameDataPtr q = mgr.GetAns(i);
        ASSERT_NE(q, nullptr);
        EXPECT_TRUE(q->answers.empty());
        EXPECT_EQ(q->rightIndex, -1);
        EXPECT_TRUE(std::any_cast<const Balances&>(q->ext).empty());
    }
    EXPECT_EQ(log.errors().size(), 1u) << "logged once";
}

// A band beyond the file's bands uses the last one.
TEST_F(WeightQuesionMgrTest, MissingBandsFallToTheLast) {
    auto puzzle = std::make_shared<WeightLvlUnitData>();
    puzzle->weight = 1;
    OnlyPuzzle(puzzle, 2);
    auto last = std::make_shared<WeightLvlUnitData>();
    last->weight = 7;
    last->list = {Balance({7}, {8}, WeightType::Left)};
    // Replaces the list of band 1 only. Hard draws band 4 or 5, both past the end, so the answer
    // must be 7 from here; band 0 still holds the puzzle without balances.
    WeightLvlMgr::inst().lvls[1]->balances = {last};
    WeightQuesionMgr mgr;
    mgr.Reset(CalGameModeType::Extrain, CalGameHardType::Hard);
    CalGameDataPtr q = mgr.GetAns(0);
    ASSERT_EQ(q->rightIndex, 0);
    EXPECT_EQ(q->answers, (std::vector<std::string>{"7", "8"}));
}

}  // namespace
