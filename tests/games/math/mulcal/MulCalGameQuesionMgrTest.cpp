/*
 * Draws many chains of signed numbers from the question manager and checks them against limits set
 * per difficulty. Each chain's text is parsed back into numbers, and these are the yardstick for
 * the rest: their sum must equal the stored result, and the right choice is checked against that
 * sum. Separate tests pin the chains that come to zero and the exact way a chain is written.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdlib>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "../MathTestSupport.h"
#include "games/math/mulcal/MulCalGameQuesionMgr.h"

namespace {

using math_test::kDraws;

class MulCalGameQuesionMgrTest : public math_test::MathFixture {};

// The signed numbers of a chain's text.
std::vector<int> Numbers(const std::string& text) {
    std::vector<int> out;
    std::size_t i = 0;
    while (i < text.size()) {
        // stoi accepts a leading sign and stops at the next one, so "7+3-5" is read as 7, +3 and
        // -5, using 1, 2 and 2 characters. Text without a number at the current place makes stoi
        // throw, so the loop cannot stand still.
        std::size_t used = 0;
        out.push_back(std::stoi(text.substr(i), &used));
        i += used;
    }
    return out;
}

TEST_F(MulCalGameQuesionMgrTest, ChainsAndResultsByDifficulty) {
    struct Case {
        CalGameHardType hard;
        int least, most;          // size of each number
        int fewest, longest;      // how many numbers
        double negativeShare;     // of the non-zero results
        bool startsAtZeroOrMore;  // the first number and the first step never go below 0
    };
    const Case cases[] = {
        {CalGameHardType::VeryEasy, 1, 5, 2, 2, 0, true},
        {CalGameHardType::Easy, 2, 8, 2, 3, 0, true},
        {CalGameHardType::Normal, 4, 20, 2, 4, 0.2, false},
        {CalGameHardType::Hard, 8, 25, 3, 4, 0.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.hard));
        MulCalGameQuesionMgr mgr;
        mgr.Reset(CalGameModeType::Extrain, c.hard);
        int negative = 0, nonZero = 0, minusFirst = 0;
        for (int i = 0; i < kDraws; ++i) {
            CalGameDataPtr q = mgr.GetAns(i);
            const std::vector<int> n = Numbers(q->askTitle);
            // Writing the parsed numbers again must give the same text. This catches what stoi
            // lets pass, such as a space before a sign.
            ASSERT_EQ(MulCalGameQuesionMgr::ChainText(n), q->askTitle);
            ASSERT_GE(static_cast<int>(n.size()), c.fewest);
            ASSERT_LE(static_cast<int>(n.size()), c.longest);
            for (int v : n) {
                ASSERT_GE(std::abs(v), c.least);
                ASSERT_LE(std::abs(v), c.most);
            }
            const int result = std::accumulate(n.begin(), n.end(), 0);
            ASSERT_EQ(std::any_cast<int>(q->ext), result);
            math_test::ExpectChoices(*q, std::to_string(result), 4);
            if (c.startsAtZeroOrMore) {
                ASSERT_GT(n[0], 0) << q->askTitle;
                // The sum after two numbers is checked apart from the result: 5-8+6 ends at 3 but
                // passes through -3, so Easy must not produce it.
                ASSERT_GE(n[0] + n[1], 0) << q->askTitle;
                ASSERT_GE(result, 0) << q->askTitle;
            }
            minusFirst += n[0] < 0;
            if (result != 0) {
                ++nonZero;
                negative += result < 0;
            }
        }
        // Zero results are left out of both counts, so the share is negatives among non-zero
        // results only.
        EXPECT_NEAR(static_cast<double>(negative) / nonZero, c.negativeShare, 0.03);
        if (c.hard == CalGameHardType::Hard) {
            EXPECT_GT(minusFirst, 0) << "a chain may start with a minus";
        }
    }
}

TEST_F(MulCalGameQuesionMgrTest, AZeroResultKeepsItsChain) {
    MulCalGameQuesionMgr mgr;
    mgr.Reset(CalGameModeType::Extrain, CalGameHardType::VeryEasy);
    std::set<std::string> zeros;
    for (int i = 0; i < 2000; ++i) {
        CalGameDataPtr q = mgr.GetAns(i);
        if (std::any_cast<int>(q->ext) != 0) continue;
        zeros.insert(q->askTitle);
        for (const auto& a : q->answers) ASSERT_TRUE(std::set<std::string>({"0", "1", "2", "3", "4"}).contains(a)) << a;
    }
    // Two numbers of size 1 to 5 cancel in just these five ways. Comparing whole sets fails on a
    // pair that never came up as well as on an unexpected one.
    EXPECT_EQ(zeros, (std::set<std::string>{"1-1", "2-2", "3-3", "4-4", "5-5"}));
}

TEST_F(MulCalGameQuesionMgrTest, ChainTextWritesSignsWithoutSpaces) {
    EXPECT_EQ(MulCalGameQuesionMgr::ChainText({7, 3, -5}), "7+3-5");
    EXPECT_EQ(MulCalGameQuesionMgr::ChainText({-12, 8, -20}), "-12+8-20");
    EXPECT_EQ(MulCalGameQuesionMgr::ChainText({5, -3}), "5-3");
}

}  // namespace
