/*
 * Draws many piles of cubes at each difficulty and checks their shape, their total and the choices
 * offered for it. A pile is a list of rows from front to back, each row a list of column heights
 * from left to right, and heights may not rise in either direction. The limits come from the
 * generator's own settings after Reset, so the checks follow a change of the tables. The number of
 * choices is checked separately, because the mode can lower it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>

#include "../MathTestSupport.h"
#include "games/math/cube/CalCubeMgr.h"

namespace {

using math_test::kDraws;
using Pile = CalCubeMgr::Pile;

class CalCubeMgrTest : public math_test::MathFixture {};

TEST_F(CalCubeMgrTest, PilesNeverGrowRightwardOrBackward) {
    for (int hard = 0; hard <= 3; ++hard) {
        SCOPED_TRACE(hard);
        CalCubeMgr mgr;
        mgr.Reset(CalGameModeType::Extrain, static_cast<CalGameHardType>(hard));
        // As checked below, x is the least height of the front left column, y the greatest height
        // and also the greatest row length, and w the greatest number of rows.
        const V4Int lr = mgr.lr;
        // Counts short rows that have another row behind them. If none came up, the check on row
        // lengths would have had nothing to catch.
        int narrowed = 0;
        for (int i = 0; i < kDraws; ++i) {
            CalGameDataPtr q = mgr.GetAns(i);
            const Pile& pile = std::any_cast<const Pile&>(q->ext);
            ASSERT_FALSE(pile.empty());
            ASSERT_LE(static_cast<int>(pile.size()), lr.w);
            for (std::size_t r = 0; r < pile.size(); ++r) {
                const auto& row = pile[r];
                ASSERT_FALSE(row.empty());
                ASSERT_LE(static_cast<int>(row.size()), lr.y);
                // A row that ended early caps every row behind it.
                if (r > 0) {
                    // This also keeps the later look at the same column one row ahead within
                    // bounds.
                    ASSERT_LE(row.size(), pile[r - 1].size());
                }
                if (r + 1 < pile.size() && static_cast<int>(row.size()) < lr.y) ++narrowed;
                if (r == 0) {
                    ASSERT_GE(row[0], lr.x);
                }
                for (std::size_t c = 0; c < row.size(); ++c) {
                    ASSERT_LE(row[c], lr.y);
                    if (c > 0) {
                        ASSERT_LE(row[c], row[c - 1]) << "taller to the right";
                    }
                    if (r > 0) {
                        ASSERT_LE(row[c], pile[r - 1][c]) << "taller behind";
                    }
                    // Only the very last column may be empty.
                    if (row[c] == 0) {
                        // A zero anywhere else would be a gap with cubes beside or behind it.
                        ASSERT_TRUE(r + 1 == pile.size() && c + 1 == row.size());
                    }
                }
            }
            const int total = CalCubeMgr::Total(pile);
            // At least the least target unless every row was used; a pile stops in the row that reaches its target.
            ASSERT_GE(total, 1);
            if (total < mgr.cZone.Min()) {
                ASSERT_EQ(static_cast<int>(pile.size()), lr.w);
            }
            // The greatest target is Max() - 1, and the row that reaches it can add at most lr.y
            // columns of height lr.y: with lr.y at 3, no more than 9 cubes.
            ASSERT_LE(total, mgr.cZone.Max() - 1 + lr.y * lr.y);
            math_test::ExpectChoices(*q, std::to_string(total), static_cast<std::size_t>(mgr.answerCount));
            const int first = std::stoi(q->answers.front());
            ASSERT_GE(first, 1);
            // The choices are consecutive numbers in rising order; a first choice of 3 with four
            // buttons must give 3, 4, 5, 6.
            for (std::size_t k = 0; k < q->answers.size(); ++k)
                ASSERT_EQ(q->answers[k], std::to_string(first + static_cast<int>(k)));
        }
        EXPECT_GT(narrowed, 0) << "some row ended early and narrowed the rows behind it";
    }
}

TEST_F(CalCubeMgrTest, VeryEasyPilesAreSmall) {
    CalCubeMgr mgr;
    mgr.Reset(CalGameModeType::Extrain, CalGameHardType::VeryEasy);
    for (int i = 0; i < kDraws; ++i) {
        // The reference stays good because the generator keeps its questions for the run.
        const Pile& pile = std::any_cast<const Pile&>(mgr.GetAns(i)->ext);
        ASSERT_LE(pile.size(), 3u);
        for (const auto& row : pile) {
            ASSERT_LE(row.size(), 3u);
            for (int h : row) ASSERT_LE(h, 3);
        }
    }
}

TEST_F(CalCubeMgrTest, ButtonsByDifficultyAndMode) {
    struct Case {
        CalGameModeType mode;
        CalGameHardType hard;
        int buttons;
    };
    // Double holds the buttons at 4 even where the difficulty alone gives more: Hard has 8 in
    // Timer and Normal 6 in Endless.
    const Case cases[] = {
        {CalGameModeType::Extrain, CalGameHardType::VeryEasy, 4}, {CalGameModeType::Extrain, CalGameHardType::Easy, 4},
        {CalGameModeType::Endless, CalGameHardType::Normal, 6},   {CalGameModeType::Timer, CalGameHardType::Hard, 8},
        {CalGameModeType::Double, CalGameHardType::Hard, 4},      {CalGameModeType::Double, CalGameHardType::Normal, 4},
    };
    for (const Case& c : cases) {
        CalCubeMgr mgr;
        mgr.Reset(c.mode, c.hard);
        EXPECT_EQ(mgr.answerCount, c.buttons);
        EXPECT_EQ(mgr.GetAns(0)->answers.size(), static_cast<std::size_t>(c.buttons));
    }
}

}  // namespace
