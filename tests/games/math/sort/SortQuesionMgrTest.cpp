/*
 * Checks how mixed numbers are ordered and how sorting questions are built from them. A number is
 * a whole part plus a fraction, compared exactly, and the later tests lean on that comparison to
 * prove that the fraction table and each question rise strictly. The question tests then draw many
 * times per difficulty and check the counts, ranges and shares of each kind. The last test checks
 * that the shared fraction table is unchanged after many resets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "../MathTestSupport.h"
#include "games/math/sort/SortQuesionMgr.h"

namespace {

using math_test::kDraws;
using Kind = SortQuesionMgr::Kind;

class SortQuesionMgrTest : public math_test::MathFixture {};

TEST_F(SortQuesionMgrTest, NumbersCompareExactly) {
    struct Case {
        FenShu smaller, larger;
    };
    // The fraction is added to the whole part, also when that is negative: {-1, 1, 2} is -1/2 and
    // so larger than -1. Near neighbours are settled by cross products, for example 5/9 < 9/16
    // because 5*16 = 80 is less than 9*9 = 81.
    const Case cases[] = {
        {{-5, 0, 0}, {7, 0, 0}},
        {{7, 0, 0}, {12, 0, 0}},
        {{0, 1, 3}, {0, 3, 8}},
        {{0, 3, 8}, {0, 2, 5}},
        {{0, 5, 9}, {0, 9, 16}},
        // Whole against fraction; a zero numerator or denominator makes a whole number.
        {{0, 0, 0}, {0, 1, 16}},
        {{0, 15, 16}, {1, 0, 0}},
        {{0, 7, 9}, {1, 5, 0}},
        {{-1, 0, 0}, {-1, 1, 2}},
        {{0, -1, 2}, {0, 1, -3}},  // -1/2 < -1/3
        // Too close for floating point at this size, exact in integers.
        {{1 << 30, 1, INT_MAX}, {1 << 30, 1, INT_MAX - 1}},
        {{INT_MIN, INT_MAX - 1, INT_MAX}, {INT_MIN, INT_MAX, INT_MAX - 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.smaller.ToString() + " < " + c.larger.ToString());
        EXPECT_LT(c.smaller.CompareTo(c.larger), 0);
        EXPECT_GT(c.larger.CompareTo(c.smaller), 0);
        EXPECT_TRUE(c.smaller < c.larger);
    }
    // Equality goes by value, not by fields: 1 1/2 equals 3/2, and 2/4 equals 1/2 without being
    // reduced first. With a zero numerator or denominator only the whole part counts, so both
    // forms of 4 are equal.
    EXPECT_EQ(FenShu(1, 1, 2), FenShu(0, 3, 2));
    EXPECT_EQ(FenShu(0, 2, 4), FenShu(0, 1, 2));
    EXPECT_EQ(FenShu(4, 0, 7), FenShu(4, 3, 0));
}

TEST_F(SortQuesionMgrTest, TheFractionTableRisesStrictlyBelowOne) {
    const auto& table = SortQuesionMgr::FenShuTable();
    ASSERT_EQ(table.size(), 28u);
    EXPECT_EQ(table.front()->ToString(), "1/16");
    EXPECT_EQ(table.back()->ToString(), "15/16");
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i]->num, 0);
        EXPECT_FALSE(table[i]->IsWhole());
        EXPECT_TRUE(FenShu(0, 0, 0) < *table[i] && *table[i] < FenShu(1, 0, 0));
        if (i > 0) {
            // Strict order between neighbours also rules out two entries of the same value, such
            // as 1/2 and 2/4.
            EXPECT_TRUE(*table[i - 1] < *table[i]) << table[i]->ToString();
        }
    }
}

// Every question lists different numbers of one kind, ascending, as many as the difficulty shows.
TEST_F(SortQuesionMgrTest, QuestionsAreDifferentNumbersInOrder) {
    struct Case {
        CalGameHardType hard;
        int fewest, most;
        std::vector<std::pair<int, int>> ranges;  // whole ranges, first bound in, second out
        double fractionShare;
    };
    const Case cases[] = {
        {CalGameHardType::VeryEasy, 3, 4, {{0, 10}}, 0},
        {CalGameHardType::Easy, 4, 5, {{0, 40}}, 0},
        {CalGameHardType::Normal, 5, 5, {{0, 80}, {-40, 50}}, 0},
        {CalGameHardType::Hard, 5, 5, {{20, 100}, {-60, 70}}, 0.375},
    };
    const auto& table = SortQuesionMgr::FenShuTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.hard));
        SortQuesionMgr mgr;
        mgr.Reset(CalGameModeType::Extrain, c.hard);
        int fractions = 0;
        std::set<int> counts;
        for (int i = 0; i < kDraws; ++i) {
            // The cast yields a reference into the question's own data, not a copy, so it must not
            // be used after the question is gone.
            const auto& numbers = std::any_cast<const SortQuesionMgr::Numbers&>(mgr.GetAns(i)->ext);
            const int n = static_cast<int>(numbers.size());
            counts.insert(n);
            ASSERT_GE(n, c.fewest);
            ASSERT_LE(n, c.most);
            for (int k = 1; k < n; ++k) ASSERT_TRUE(*numbers[k - 1] < *numbers[k]) << "distinct and ascending";
            // The first number decides the kind for the whole question: if it is a fraction, the
            // others must come from the table too, so whole numbers and fractions never mix.
            if (!numbers.front()->IsWhole()) {
                ++fractions;
                for (const auto& f : numbers) ASSERT_NE(std::find(table.begin(), table.end(), f), table.end());
                continue;
            }
            bool inOne = false;
            // One range has to hold all the numbers. On Normal, -5 and 75 each fit a range, but no
            // single range takes both, so a question with the two would fail.
            for (auto [lo, hi] : c.ranges) {
                bool all = true;
                for (const auto& f : numbers) all = all && f->IsWhole() && f->num >= lo && f->num < hi;
                inOne = inOne || all;
            }
            ASSERT_TRUE(inOne) << numbers.front()->ToString() << ".." << numbers.back()->ToString();
        }
        // With the bounds checked above, this proves that each allowed length was drawn: VeryEasy
        // must show both 3 and 4 numbers, Normal only 5.
        EXPECT_EQ(counts.size(), static_cast<std::size_t>(c.most - c.fewest + 1));
        math_test::ExpectShare(fractions, c.fractionShare, 0.02, "fractions");
    }
}

TEST_F(SortQuesionMgrTest, KindsByTheirChances) {
    struct Case {
        CalGameHardType hard;
        double whole, negatives, fractions;
    };
    const Case cases[] = {
        {CalGameHardType::Easy, 1, 0, 0},
        {CalGameHardType::Normal, 0.5, 0.5, 0},
        {CalGameHardType::Hard, 0.25, 0.375, 0.375},
    };
    for (const Case& c : cases) {
        SortQuesionMgr mgr;
        mgr.Reset(CalGameModeType::Extrain, c.hard);
        int hits[3] = {};
        // The kind's enum value is the index into hits, so the enum order must stay whole,
        // negatives, fractions to match the checks below.
        for (int i = 0; i < kDraws; ++i) ++hits[static_cast<int>(mgr.DrawKind())];
        math_test::ExpectShare(hits[0], c.whole, 0.02, "whole");
        math_test::ExpectShare(hits[1], c.negatives, 0.02, "with negatives");
        math_test::ExpectShare(hits[2], c.fractions, 0.02, "fractions");
    }
}

// Whole numbers go back to the pool with the questions; the fraction table's records never do, so reused
// whole numbers cannot overwrite a fraction.
TEST_F(SortQuesionMgrTest, ReturningQuestionsLeavesTheFractionTableAlone) {
    SortQuesionMgr mgr;
    for (int round = 0; round < 20; ++round) {
        // Hard draws whole numbers as well as fractions, and the same manager is reset each round,
        // so later rounds can meet records used in earlier ones.
        mgr.Reset(CalGameModeType::Extrain, CalGameHardType::Hard);
        for (int i = 0; i < 50; ++i) mgr.GetAns(i);
    }
    const auto& table = SortQuesionMgr::FenShuTable();
    std::string text;
    for (const auto& f : table) text += f->ToString() + " ";
    EXPECT_EQ(text,
              "1/16 1/8 1/7 1/6 3/16 1/5 1/4 5/16 1/3 3/8 2/5 7/16 1/2 5/9 9/16 3/5 5/8 2/3 11/16 3/4 7/9 4/5 13/16 "
              "5/6 6/7 7/8 8/9 15/16 ");
}

}  // namespace
