// The English games' plain rules: how a question lays out its answers, how a find board is dealt, how the
// flash cards wrap and pace their interstitials, and the press gates.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "games/english/cards/CardBrowser.h"
#include "games/english/common/ClickGate.h"
#include "games/english/find/FindBoard.h"
#include "games/english/quiz/QuizQuestion.h"

namespace {

std::shared_ptr<EnglishAlphabet> Letter(int id, char capital) {
    auto row = std::make_shared<EnglishAlphabet>();
    row->id = id;
    row->name = std::string(1, capital);
    row->small = std::string(1, static_cast<char>(capital - 'A' + 'a'));
    return row;
}

std::vector<std::shared_ptr<EnglishAlphabet>> Alphabet() {
    std::vector<std::shared_ptr<EnglishAlphabet>> rows;
    for (char c = 'A'; c <= 'Z'; ++c) rows.push_back(Letter(c - 'A' + 1, c));
    return rows;
}

TEST(QuizQuestionTest, ShowsAtMostThePoolWithTheRightAnswerAtRightIdx) {
    engine::Random::InitState(7);
    struct Case {
        int pool, answerCount, shown;
    };
    std::set<int> positions;
    for (const Case c : {Case{3, 4, 3}, Case{5, 4, 4}, Case{1, 4, 1}, Case{12, 4, 4}}) {
        for (int round = 0; round < 40; ++round) {
            std::vector<int> pool;
            for (int i = 0; i < c.pool; ++i) pool.push_back(i);
            const int right = round % c.pool;
            const QuizQuestion q = QuizQuestion::Arrange(pool, right, c.answerCount);
            EXPECT_EQ(q.count, c.shown) << c.pool;
            ASSERT_LT(q.rightIdx, q.count);
            EXPECT_EQ(pool[static_cast<std::size_t>(q.rightIdx)], right);
            // The shown answers are distinct units of the pool.
            std::set<int> shown(pool.begin(), pool.begin() + q.count);
            EXPECT_EQ(static_cast<int>(shown.size()), q.count);
            if (c.pool == 3) positions.insert(q.rightIdx);
        }
    }
    // A three-letter group puts the right letter anywhere among its three answers.
    EXPECT_EQ(positions, (std::set<int>{0, 1, 2}));
}

TEST(QuizQuestionTest, PictureDecoysComeFromTheWholeTableRepeatsKept) {
    engine::Random::InitState(11);
    // The word table: two groups, "cat" twice.
    const std::vector<std::string> table = {"cat", "dog", "cow", "pig", "bus", "car", "cat", "van"};
    std::set<std::string> decoys;
    bool doubled = false;
    for (int round = 0; round < 200; ++round) {
        std::vector<std::string> pool = table;
        const QuizQuestion q = QuizQuestion::Arrange(pool, std::string("cow"), 4);
        ASSERT_EQ(q.count, 4);
        EXPECT_EQ(pool[static_cast<std::size_t>(q.rightIdx)], "cow");
        std::vector<std::string> shown(pool.begin(), pool.begin() + 4);
        for (int i = 0; i < 4; ++i)
            if (i != q.rightIdx) decoys.insert(shown[static_cast<std::size_t>(i)]);
        doubled |= std::count(shown.begin(), shown.end(), "cat") == 2;
    }
    EXPECT_TRUE(decoys.contains("bus") && decoys.contains("van"));
    EXPECT_TRUE(doubled);

    // A pool without the right word gets it, so a question always has its answer.
    std::vector<std::string> pool = {"dog", "pig"};
    const QuizQuestion q = QuizQuestion::Arrange(pool, std::string("owl"), 4);
    EXPECT_EQ(q.count, 3);
    EXPECT_EQ(pool[static_cast<std::size_t>(q.rightIdx)], "owl");
}

TEST(FindBoardTest, ATwentyPlaceBoardHoldsItsCopiesAndFewOtherLetters) {
    engine::Random::InitState(3);
    FindBoard board;
    board.alphabet = Alphabet();
    const auto target = Letter(5, 'E');
    std::map<int, int> copies;
    int blanks = 0, others = 0;
    const int boards = 300;
    for (int n = 0; n < boards; ++n) {
        const FindBoard::Deal deal = board.DealBoard(*target, 20, 4);
        ASSERT_EQ(deal.letters.size(), 20u);
        ASSERT_EQ(deal.colors.size(), 20u);
        int found = 0;
        std::set<std::string> rows;
        for (std::size_t k = 0; k < 20; ++k) {
            const std::string& letter = deal.letters[k];
            EXPECT_TRUE(deal.colors[k] >= 0 && deal.colors[k] < 4);
            if (letter.empty()) {
                ++blanks;
            } else if (FindBoard::IsTarget(*target, letter)) {
                ++found;
            } else {
                ++others;
                rows.insert(std::string(1, static_cast<char>(std::toupper(letter[0]))));
            }
        }
        EXPECT_EQ(found, deal.rightCountTotal);
        EXPECT_GE(deal.rightCountTotal, 3);
        EXPECT_LE(deal.rightCountTotal, 5);
        EXPECT_LE(rows.size(), 4u);
        ++copies[deal.rightCountTotal];
    }
    EXPECT_EQ(copies.size(), 3u);
    // About a tenth of the other places stay blank.
    const double blankShare = static_cast<double>(blanks) / (blanks + others);
    EXPECT_NEAR(blankShare, 0.1, 0.03);
}

TEST(FindBoardTest, BothCasesOfTheTargetCountAndBlanksNever) {
    const auto target = Letter(2, 'B');
    EXPECT_TRUE(FindBoard::IsTarget(*target, "B"));
    EXPECT_TRUE(FindBoard::IsTarget(*target, "b"));
    EXPECT_FALSE(FindBoard::IsTarget(*target, "d"));
    EXPECT_FALSE(FindBoard::IsTarget(*target, ""));

    // Fewer places than copies: the copies are cut so the board can be finished.
    engine::Random::InitState(5);
    FindBoard board;
    board.alphabet = Alphabet();
    const FindBoard::Deal deal = board.DealBoard(*target, 2, 4);
    EXPECT_EQ(deal.rightCountTotal, 2);
    EXPECT_EQ(deal.letters.size(), 2u);
    EXPECT_EQ(board.DrawColorCount(0), 0);
    EXPECT_EQ(board.DrawColorCount(2), 2);
    EXPECT_EQ(board.DrawColorCount(6), 4);
}

TEST(CardBrowserTest, WrapsAtBothEndsAndAsksOnEveryFourthCard) {
    CardBrowser cards;
    cards.Open(0, 26);
    struct Step {
        int step, card;
        bool ask;
    };
    const std::vector<Step> steps = {{0, 0, false},  {-1, 25, false}, {1, 26 % 26, false}, {1, 1, true},
                                     {1, 2, false},  {1, 3, false},   {1, 4, false},       {1, 5, true}};
    int n = 0;
    for (const Step& s : steps) {
        const CardBrowser::Shown shown = cards.Step(s.step);
        EXPECT_EQ(shown.card, s.card) << "card " << ++n;
        EXPECT_EQ(shown.askInterstitial, s.ask) << "card " << n;
    }
    // Past the end the index keeps growing and the card wraps.
    cards.Open(25, 26);
    EXPECT_EQ(cards.Step(0).card, 25);
    EXPECT_EQ(cards.Step(1).card, 0);
    EXPECT_EQ(cards.Step(1).card, 1);
    // A new opening counts from 0 again.
    cards.Open(3, 26);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(cards.Step(i == 0 ? 0 : 1).askInterstitial);
    EXPECT_TRUE(cards.Step(1).askInterstitial);
    // No cards: nothing to show.
    cards.Open(0, 0);
    EXPECT_EQ(cards.Step(0).card, -1);
}

TEST(ClickGateTest, LetsAPressThroughOnlyFiveHundredMillisecondsAfterTheLast) {
    ClickGate gate(500);
    struct Press {
        long long at;
        bool passes;
    };
    // The first press passes whenever it comes (even at start-up, before 500 ms of clock).
    for (const Press p : {Press{100, true}, Press{300, false}, Press{599, false}, Press{600, true},
                          Press{1099, false}, Press{1100, true}})
        EXPECT_EQ(gate.Accept(p.at), p.passes) << p.at;
    gate.Reset();
    EXPECT_TRUE(gate.Accept(1200));
}

}  // namespace
