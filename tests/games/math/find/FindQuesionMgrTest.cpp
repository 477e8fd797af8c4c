/*
 * Checks the number rows a player completes, first the rule functions with fixed arguments and
 * then whole questions drawn at random. Each difficulty has its own mix of rules, measured by
 * counting many draws. For the questions the test puts the missing number back into the title,
 * reads the row out of the text and checks that it runs strictly one way. It thus tests the title
 * the player sees, not the numbers behind it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <array>
#include <string>
#include <vector>

#include "../MathTestSupport.h"
#include "games/math/find/FindQuesionMgr.h"

namespace {

using math_test::kDraws;
using Rule = FindQuesionMgr::Rule;
using Row = std::vector<int>;

class FindQuesionMgrTest : public math_test::MathFixture {};

TEST_F(FindQuesionMgrTest, RulesMakeTheirRows) {
    struct Case {
        const char* what;
        Row row, expected;
    };
    // The falling rules are given their small end: sub(4, 3, 4) ends on 4 and starts at 4 + 3 * 3
    // = 13. For addadd the steps themselves grow, 3, 5, 7, 9 from 1, and subsub takes the same
    // steps in reverse. The powers add their offset last: 4 cubed is 64, plus 8 gives 72.
    const Case cases[] = {
        {"add 3, step 2", FindQuesionMgr::add(3, 2, 5), {3, 5, 7, 9, 11}},
        {"sub 4, step 3", FindQuesionMgr::sub(4, 3, 4), {13, 10, 7, 4}},
        {"mul 2 x 3", FindQuesionMgr::mul(2, 3, 5), {0, 6, 12, 18, 24}},
        {"div 2 x 3", FindQuesionMgr::div(2, 3, 5), {24, 18, 12, 6, 0}},
        {"addadd 1, growth 2, step 3", FindQuesionMgr::addadd(1, 2, 5, 3), {1, 4, 9, 16, 25}},
        {"subsub 1, growth 2, step 3", FindQuesionMgr::subsub(1, 2, 5, 3), {1, 10, 17, 22, 25}},
        {"squares from 1", FindQuesionMgr::pow(0, 2, 5, 1, 1), {1, 4, 9, 16, 25}},
        {"six squares", FindQuesionMgr::pow(0, 2, 6, 1, 1), {1, 4, 9, 16, 25, 36}},
        // Whole powers: 5^3 is 125, never 124.
        {"cubes from 4, step 4, offset 8", FindQuesionMgr::pow(8, 3, 5, 4, 4), {72, 520, 1736, 4104, 8008}},
        {"squares falling", FindQuesionMgr::powDown(3, 2, 5, 1, 2), {84, 52, 28, 12, 4}},
        {"cubes of 5", FindQuesionMgr::pow(0, 3, 1, 5, 1), {125}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.row, c.expected) << c.what;
    // The blank's position counts from 0, so 2 hides the third number.
    EXPECT_EQ(FindQuesionMgr::RowText({3, 5, 7, 9, 11}, 2), "3,5,(  ),9,11");
    EXPECT_EQ(FindQuesionMgr::RowText({0, 6, 12}, 0), "(  ),6,12");
}

TEST_F(FindQuesionMgrTest, RulesByDifficultyAndTheBlankIsTheAnswer) {
    struct Case {
        CalGameHardType hard;
        std::array<double, 8> shares;  // add, sub, mul, div, addadd, subsub, pow, powDown
    };
    const Case cases[] = {
        {CalGameHardType::VeryEasy, {0.5, 0.5, 0, 0, 0, 0, 0, 0}},
        {CalGameHardType::Easy, {0.25, 0.25, 0.125, 0.125, 0.125, 0.125, 0, 0}},
        {CalGameHardType::Normal, {0.125, 0.125, 0.125, 0.125, 0.125, 0.125, 0.125, 0.125}},
        {CalGameHardType::Hard, {0.125, 0.125, 0.125, 0.125, 0.125, 0.125, 0.125, 0.125}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.hard));
        FindQuesionMgr mgr;
        mgr.Reset(CalGameModeType::Extrain, c.hard);
        std::array<int, 8> hits{};
        for (int i = 0; i < kDraws; ++i) ++hits[static_cast<std::size_t>(mgr.DrawRule())];
        // Over 10000 draws a share of 0.5 has a standard deviation of 0.005, so the tolerance is
        // four of them, and more for the smaller shares.
        for (std::size_t r = 0; r < 8; ++r)
            math_test::ExpectShare(hits[r], c.shares[r], 0.02, "rule " + std::to_string(r));

        for (int i = 0; i < kDraws; ++i) {
            CalGameDataPtr q = mgr.GetAns(i);
            const std::string& text = q->askTitle;
            const auto blank = text.find("(  )");
            ASSERT_NE(blank, std::string::npos) << text;
            ASSERT_EQ(text.find("(  )", blank + 1), std::string::npos) << text;
            const int missing = std::any_cast<int>(q->ext);
            // With the missing number put back every rule's row rises or falls strictly.
            std::string filled = text;
            // The blank is four characters long, brackets and two spaces.
            filled.replace(blank, 4, std::to_string(missing));
            Row row;
            // stoi reports how many characters it used, and one more skips the comma. After the
            // last number the position lies one past the end, so the loop must test with
            // less-than.
            for (std::size_t at = 0; at < filled.size();) {
                std::size_t used = 0;
                row.push_back(std::stoi(filled.substr(at), &used));
                at += used + 1;
            }
            ASSERT_GE(row.size(), c.hard == CalGameHardType::VeryEasy ? 5u : 4u) << text;
            ASSERT_LE(row.size(), 6u) << text;
            // The first pair sets the direction for the row; the length check above makes sure
            // there is a pair.
            const bool rising = row[1] > row[0];
            for (std::size_t k = 1; k < row.size(); ++k) ASSERT_EQ(row[k] > row[k - 1], rising) << filled;
            // Needed besides the loop above: in a falling row two equal numbers also count as not
            // rising and would slip through it.
            for (std::size_t k = 1; k < row.size(); ++k) ASSERT_NE(row[k], row[k - 1]) << filled;
            math_test::ExpectChoices(*q, std::to_string(missing), 4);
        }
    }
}

}  // namespace
