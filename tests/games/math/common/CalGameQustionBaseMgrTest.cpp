/*
 * Covers what the question generators share: drawing wrong choices, making questions as they are
 * asked for, and passing them back through the object pool. A small generator that numbers its
 * questions stands in where only the bookkeeping matters, and the real generators are run on a
 * deliberately dirty pooled question. GetAns fills the list up to the index asked for and keeps it
 * for the run; ReturnDatasToPool gives the questions up, and Reset starts the next run with an
 * empty list. Draws are repeated often enough to compare the whole set of possible results.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../MathTestSupport.h"
#include "core/pools/ObjectPoolManager.h"
#include "engine/testing/LogCapture.h"
#include "games/math/common/CalGameQustionBaseMgr.h"
#include "games/math/cube/CalCubeMgr.h"
#include "games/math/find/FindQuesionMgr.h"
#include "games/math/mulcal/MulCalGameQuesionMgr.h"
#include "games/math/sort/SortQuesionMgr.h"
#include "games/math/weight/WeightQuesionMgr.h"

namespace {

using math_test::MathFixture;
using Strings = std::set<std::string>;

// Makes questions whose right answer is their index.
class Counting : public CalGameQustionBaseMgr {
public:
    void addNewQuesion() override {
        CalGameDataPtr q = TakeData();
        // Read before the push, so the first question gets 0 and the third gets 2.
        q->rightIndex = static_cast<int>(ans.size());
        ans.push_back(q);
    }
};

class CalGameQustionBaseMgrTest : public MathFixture {};

TEST_F(CalGameQustionBaseMgrTest, WrongAnswersComeNearOrSpreadOverTheDigits) {
    struct Case {
        int right;
        Strings wrong;  // every wrong answer that can be drawn
    };
    const Case cases[] = {
        {1, {"2", "3", "4", "5"}},  // nothing at or below 0
        {0, {"1", "2", "3", "4"}},
        {-5, {"-4", "-3", "-2", "-1"}},
        // Near (6-14) or spread over the units and tens; 10 - 10 is not above 0.
        {10, {"6", "7", "8", "9", "11", "12", "13", "14", "20", "30", "40"}},
        // Mostly spread over four digits, in whole powers of ten (1234 - 100 is 1134, never 1135).
        {1234, {"1230", "1231", "1232", "1233", "1235", "1236", "1237", "1238", "1224", "1214", "1204", "1244",
                "1254", "1264", "1134", "1034", "934",  "1334", "1434", "1534", "234",  "2234", "3234", "4234"}},
    };
    Counting mgr;
    // Near choices lie up to 4 away and spread ones up to 3 steps of a power of ten. For 10 that
    // gives 6 to 14 and 20, 30, 40; for 1234 the thousands give 234, 2234, 3234 and 4234, while
    // 1234 - 2000 falls below 0 and is left out. For -5 only the numbers above it, up to -1, are
    // drawn.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right);
        Strings seen;
        // Enough rounds for the rare values to turn up as well, since the sets are compared for
        // equality: a value never drawn fails just like one that should not occur.
        for (int i = 0; i < 4000; ++i) {
            std::vector<std::string> choices = mgr.getAnswer(c.right, 4);
            ASSERT_EQ(choices.size(), 4u);
            EXPECT_EQ(Strings(choices.begin(), choices.end()).size(), 4u) << "a choice twice";
            int rights = 0;
            for (const auto& s : choices) {
                if (s == std::to_string(c.right)) {
                    ++rights;
                } else {
                    seen.insert(s);
                }
            }
            EXPECT_EQ(rights, 1);
        }
        EXPECT_EQ(seen, c.wrong);
    }
}

TEST_F(CalGameQustionBaseMgrTest, ConsecutiveChoicesDrawBothEndsOfTheStart) {
    struct Case {
        bool hasFuShu, hasZero;
        Strings rows;  // every row of choices that can come out
    };
    // For 2 with four buttons the start is drawn from -1 to 2.
    const Case cases[] = {
        {false, false, {"1,2,3,4", "2,3,4,5"}},
        {false, true, {"0,1,2,3", "1,2,3,4", "2,3,4,5"}},
        {true, false, {"-1,0,1,2", "0,1,2,3", "1,2,3,4", "2,3,4,5"}},
    };
    // Without either flag the starts -1 and 0 are ruled out, leaving rows from 1 and 2. hasZero
    // adds the row from 0. hasFuShu lets in the row from -1, and zeros with it, even though
    // hasZero is false.
    for (const Case& c : cases) {
        Strings seen;
        for (int i = 0; i < 400; ++i) {
            std::string row;
            for (const auto& s : CalGameQustionBaseMgr::getAnswerNear(2, 4, c.hasFuShu, c.hasZero))
                row += (row.empty() ? "" : ",") + s;
            seen.insert(row);
        }
        EXPECT_EQ(seen, c.rows) << c.hasFuShu << c.hasZero;
    }
}

TEST_F(CalGameQustionBaseMgrTest, QuestionsAreMadeOnDemandAndKeptForTheRun) {
    Counting mgr;
    mgr.Reset(CalGameModeType::Endless, CalGameHardType::Easy);
    // Asking for index 2 on an empty list makes questions 0, 1 and 2, hence the three entries
    // below.
    CalGameDataPtr third = mgr.GetAns(2);
    CalGameDataPtr first = mgr.ans.front();
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(mgr.ans.size(), 3u);
    EXPECT_EQ(mgr.GetAns(2), third);
    EXPECT_EQ(mgr.GetAns(0)->rightIndex, 0);
    EXPECT_EQ(mgr.ans.size(), 3u);
    {
        engine::testing::LogCapture log;
        // A negative index is refused with a logged error; no question is made for it.
        EXPECT_EQ(mgr.GetAns(-1), nullptr);
        EXPECT_TRUE(log.HasError("question -1"));
    }
    // A replay's return puts every question back, so a later run takes the same objects again.
    const std::string key(CalGameData::kClassName);
    EXPECT_EQ(ObjectPoolManager::inst().usedCount(key), 3u);
    mgr.ClearDatas();
    mgr.ReturnDatasToPool();
    EXPECT_EQ(ObjectPoolManager::inst().usedCount(key), 0u);
    EXPECT_EQ(ObjectPoolManager::inst().idleCount(key), 3u);
    mgr.Reset(CalGameModeType::Endless, CalGameHardType::Easy);
    EXPECT_TRUE(mgr.ans.empty());
    // The same object comes back, so a replay reuses pooled questions instead of allocating, and
    // the first one returned is the first one taken.
    EXPECT_EQ(mgr.GetAns(0), first);
}

// Pooled questions come back as they were left; each generator overwrites every field.
TEST_F(CalGameQustionBaseMgrTest, EveryGeneratorSetsEveryFieldOfAPooledQuestion) {
    auto& levels = WeightLvlMgr::inst();
    levels.lvls.clear();
    auto puzzle = std::make_shared<WeightLvlUnitData>();
    puzzle->weight = 1;
    // The weight generator draws its puzzles from these levels. All six bands share one puzzle of
    // weight 1, so whichever band is picked has something to offer.
    for (int band = 0; band < 6; ++band) {
        levels.lvls.push_back(std::make_shared<WeightLvlData>());
        levels.lvls.back()->balances.push_back(puzzle);
    }
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CalGameQustionBaseMgr>()> make;
        std::function<bool(const std::any&)> extIsTheGames;
        bool hasTitle;
    };
    const Case cases[] = {
        {"cube", [] { return std::make_unique<CalCubeMgr>(); },
         [](const std::any& e) { return e.type() == typeid(CalCubeMgr::Pile); }, false},
        {"mixed", [] { return std::make_unique<MulCalGameQuesionMgr>(); },
         [](const std::any& e) { return e.type() == typeid(int); }, true},
        {"pattern", [] { return std::make_unique<FindQuesionMgr>(); },
         [](const std::any& e) { return e.type() == typeid(int); }, true},
        {"sort", [] { return std::make_unique<SortQuesionMgr>(); },
         [](const std::any& e) { return e.type() == typeid(SortQuesionMgr::Numbers); }, false},
        {"weight", [] { return std::make_unique<WeightQuesionMgr>(); },
         [](const std::any& e) { return e.type() == typeid(WeightQuesionMgr::Balances); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each field gets a value the checks below reject: the difficulty is not the one asked
        // for, and the text in ext is of no type any generator stores. A field the generator
        // forgot to set therefore shows.
        auto stale = ObjectPoolManager::inst().GetFromPool<CalGameData>();
        stale->hard = CalGameHardType::Master;
        stale->answers = {"stale"};
        stale->rightIndex = 7;
        stale->askTitle = "stale";
        stale->ext = std::string("stale");
        ObjectPoolManager::inst().ReturnPool(stale);

        auto mgr = c.make();
        mgr->Reset(CalGameModeType::Extrain, CalGameHardType::Normal);
        CalGameDataPtr q = mgr->GetAns(0);
        // On a fresh object the checks below would pass without proving that old values are
        // overwritten.
        ASSERT_EQ(q, stale) << "the pooled question is reused";
        EXPECT_EQ(q->hard, CalGameHardType::Normal);
        EXPECT_TRUE(c.extIsTheGames(q->ext));
        EXPECT_EQ(q->askTitle.empty(), !c.hasTitle) << q->askTitle;
        // Comparing with a std::string compares the text; two plain literals would compare
        // addresses. Sorting has no choices to pick from, so its index must be -1 and its list
        // empty.
        if (c.name != std::string("sort")) {
            ASSERT_GE(q->rightIndex, 0);
            ASSERT_LT(q->rightIndex, static_cast<int>(q->answers.size()));
        } else {
            EXPECT_EQ(q->rightIndex, -1);
            EXPECT_TRUE(q->answers.empty());
        }
        mgr->ReturnDatasToPool();
    }
}

TEST_F(CalGameQustionBaseMgrTest, MasterHasNoSettingsAndTakesHardLogged) {
    engine::testing::LogCapture log;
    CalCubeMgr mgr;
    mgr.Reset(CalGameModeType::Extrain, CalGameHardType::Master);
    EXPECT_TRUE(log.HasError("CalCubeMgr: no settings for difficulty 4"));
    // Master is number 4 while the settings used are those at index 3, Hard. The fallback must
    // cover both tables, or the pile and the number of buttons would not match.
    EXPECT_EQ(mgr.answerCount, CalCubeMgr::anwserCounts[3]);
    EXPECT_EQ(mgr.lr, CalCubeMgr::lrs[3]);
    ASSERT_NE(mgr.GetAns(0), nullptr);
}

}  // namespace
