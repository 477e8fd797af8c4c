/*
 * Runs the doll manager against small tables and checks what it loads, draws, announces and
 * stores. Tables and preferences are written before Init, because a manager reads them once and
 * ignores later calls; a test that needs a second load calls Restart first. Catch events are
 * collected as text by Prizes, so a test can compare whole sequences of prizes. Draws are seeded
 * just before they run, which makes even the statistical checks repeatable. The broken-table tests
 * expect a logged error and an empty result rather than a crash.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "core/economy/MoneyManager.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/LogCapture.h"
#include "tests/games/clawmachine/data/DollFixture.h"

namespace {

using doll_fixture::DollFixture;
using doll_fixture::Skin;

// What the catch events said, as text: "doll 11", "doll 11 owned", "item 20003 x7".
struct Prizes {
    // Both handlers capture this and are not removed again, so a Prizes must stay where it was
    // built and outlive the last catch event its manager raises.
    explicit Prizes(DollMgr& mgr) {
        mgr.OnCatchDoll.Add([this](DollMgr::DollPtr d, bool owned) {
            said.push_back("doll " + std::to_string(d->id) + (owned ? " owned" : ""));
        });
        mgr.OnCatchItem.Add(
            [this](int id, int n) { said.push_back("item " + std::to_string(id) + " x" + std::to_string(n)); });
    }
    std::vector<std::string> said;
};

class DollMgrTest : public DollFixture {};

TEST_F(DollMgrTest, InitReadsTheTablesOnce) {
    Tables();
    // The stored form puts a bar after each id, the last one included. The order in it is kept: 21
    // stays ahead of 11 although it sorts after it.
    engine::Prefs::SetString("CATCH_DOLLS", "21|11|");
    DollMgr& mgr = Init();

    EXPECT_EQ(mgr.catchDolls, (std::vector<int>{21, 11}));
    ASSERT_EQ(mgr.dollByGroup.size(), 2u);
    EXPECT_EQ(mgr.dollByGroup[1].size(), 2u);
    EXPECT_EQ(mgr.dollByGroup[1][0]->id, 12);  // table order inside a group
    std::vector<int> sorted;
    for (const auto& d : mgr.dollsSort) sorted.push_back(d->id);
    EXPECT_EQ(sorted, (std::vector<int>{11, 12, 21}));  // by group, then id
    EXPECT_EQ(mgr.dollById.at(21)->spName, "lion");

    auto egg = mgr.GetEgg(1);
    ASSERT_TRUE(egg);
    EXPECT_EQ(egg->path, "clawmachine/egg1");
    ASSERT_EQ(egg->groupRate.size(), 2u);
    // ext holds the running sum of the weights, not the entry's own weight: 10 and 20 give 10 and
    // 30.
    EXPECT_EQ(egg->groupRate[1].ext, 30);
    EXPECT_FALSE(mgr.GetEgg(3));
    EXPECT_EQ(mgr.mechineRate.at(1)[1].ext, 30);
    auto record = mgr.GetMechineSaveData(1);
    // A machine in the table has a record even when nothing was stored for it. Its eggs are then
    // unset, which differs from the empty list of a machine that was saved with no eggs.
    ASSERT_TRUE(record);
    EXPECT_EQ(record->prevTime, 0);  // never filled
    EXPECT_FALSE(record->eggs);
    EXPECT_TRUE(mgr.IsMechineDue(1));

    ASSERT_TRUE(mgr.GetHeadSpriteData(2));
    EXPECT_EQ(mgr.GetHeadSpriteData(2)->sp, "fox");
    EXPECT_FALSE(mgr.GetHeadSpriteData(3));
    EXPECT_EQ(mgr.CurHeadSkin, 1);  // the group's first skin

    // The stored list is emptied so that a second load would show: catchDolls would drop to none.
    // The size of dollsSort would likewise grow if the rows were appended again.
    engine::Prefs::SetString("CATCH_DOLLS", "");
    mgr.Init();  // later calls do nothing
    EXPECT_EQ(mgr.catchDolls.size(), 2u);
    EXPECT_EQ(mgr.dollsSort.size(), 3u);
}

TEST_F(DollMgrTest, HeadSkinIsStoredAndAnnounced) {
    Tables();
    // A stored skin takes precedence over the group's first one, which is the choice when the
    // store has none.
    engine::Prefs::SetInt("DOLL_HEAD_SKIN", 2);
    DollMgr& mgr = Init();
    EXPECT_EQ(mgr.CurHeadSkin, 2);
    std::vector<int> announced;
    mgr.OnSetClampHead.Add([&](int id) { announced.push_back(id); });
    mgr.SetHeadSkin(1);
    EXPECT_EQ(mgr.CurHeadSkin, 1);
    EXPECT_EQ(engine::Prefs::GetInt("DOLL_HEAD_SKIN", -1), 1);
    EXPECT_EQ(announced, std::vector<int>{1});
}

TEST_F(DollMgrTest, RefillDrawsFollowTheEggWeights) {
    // Egg 9 of weight 0 first: never drawn. 100,000 draws within 1 % of 10/20/70.
    Tables(doll_fixture::kDolls,
           R"({"list":[{"id":1,"group":"{\"rate\":[{\"num\":1,\"rate\":1}]}"},{"id":2},{"id":3},{"id":9}]})",
           R"({"list":[{"id":1,"freshTime":1800,"fresh_count":100000,
              "eggs":"{\"eggs\":[{\"num\":9,\"rate\":0},{\"num\":1,\"rate\":10},{\"num\":2,\"rate\":20},{\"num\":3,\"rate\":70}]}"}]})");
    // The running sums are 0, 10, 30 and 100. A refill takes the first sum above the drawn number,
    // so egg 9 with its sum of 0 loses even to a draw of 0.
    DollMgr& mgr = Init();
    engine::Random::InitState(27);
    std::vector<int> eggs = mgr.ProduceEggs(mgr.GetMechine(1));
    ASSERT_EQ(eggs.size(), 100000u);
    std::map<int, int> counts;
    for (int id : eggs) ++counts[id];
    // count is used here since counts[9] would insert the key.
    EXPECT_EQ(counts.count(9), 0u);
    EXPECT_NEAR(counts[1] / 100000.0, 0.10, 0.01);
    EXPECT_NEAR(counts[2] / 100000.0, 0.20, 0.01);
    // One standard deviation at 100,000 draws is about 0.0015, so a tolerance of 0.01 leaves wide
    // room for chance but still shows a shifted boundary.
    EXPECT_NEAR(counts[3] / 100000.0, 0.70, 0.01);

    engine::Random::InitState(27);
    EXPECT_EQ(mgr.ProduceEggs(mgr.GetMechine(1)), eggs);  // seeded: the same refill
}

TEST_F(DollMgrTest, EggOpeningsFollowTheGroupRule) {
    Tables();
    DollMgr& mgr = Init();
    Prizes prizes(mgr);
    engine::Random::InitState(5);
    constexpr int kDraws = 100000;
    for (int i = 0; i < kDraws; ++i) mgr.CatchEgg(1);
    // One event per opening, whether coins or a doll came out; the fractions below divide by the
    // number of openings and depend on this.
    ASSERT_EQ(prizes.said.size(), static_cast<std::size_t>(kDraws));
    std::map<std::string, int> counts;
    int coins = 0;
    for (const auto& s : prizes.said) {
        ++counts[s];
        if (s.starts_with("item")) ++coins;
    }
    // Groups 0 and 1 by 10/20 under "at least r": 11 and 19 of 30; the group's two dolls alike.
    EXPECT_NEAR(coins / double(kDraws), 11.0 / 30, 0.01);
    // Draws 0 to 10 stop at group 0, whose sum is 10, and draws 11 to 29 go on to group 1. Its
    // 19/30 is split between two dolls, giving 19/60 each.
    EXPECT_NEAR(counts["doll 11"] / double(kDraws), 19.0 / 60, 0.01);
    EXPECT_NEAR(counts["doll 12"] / double(kDraws), 19.0 / 60, 0.01);
    std::set<std::string> coinPrizes;
    for (const auto& [s, n] : counts)
        if (s.starts_with("item")) coinPrizes.insert(s);
    // Amounts run from 5 to 9 with both ends included. About 36,700 openings pay coins, so each of
    // the five amounts is expected to turn up.
    EXPECT_EQ(coinPrizes, (std::set<std::string>{"item 20003 x5", "item 20003 x6", "item 20003 x7", "item 20003 x8",
                                                 "item 20003 x9"}));
    EXPECT_TRUE(mgr.catchDolls.empty());  // opening credits nothing
}

TEST_F(DollMgrTest, AnOwnedDollAgain) {
    Tables();
    DollMgr& mgr = Init();
    std::vector<int> unlocked;
    mgr.OnUnlockDoll.Add([&](int id) { unlocked.push_back(id); });
    mgr.AddDoll(21);
    EXPECT_EQ(unlocked, std::vector<int>{21});
    EXPECT_TRUE(mgr.IsUnlockDoll(21));
    EXPECT_FALSE(mgr.IsUnlockDoll(11));
    EXPECT_EQ(engine::Prefs::GetString("CATCH_DOLLS"), "21|");

    Prizes prizes(mgr);
    mgr.CatchEgg(2);  // group 2 holds only doll 21
    mgr.CatchDoll(11);
    EXPECT_EQ(prizes.said, (std::vector<std::string>{"doll 21 owned", "doll 11"}));
    // Catching only announces the prize. Doll 21 is not listed twice, and doll 11 stays locked
    // until AddDoll is called for it.
    EXPECT_EQ(mgr.catchDolls, std::vector<int>{21});  // no AddDoll for it
    EXPECT_EQ(unlocked.size(), 1u);

    // The transfer goes through the hub's item routing: claw coins, saved at once.
    mgr.DollTransferItem(mgr.dollById.at(21));
    // A null doll must add nothing: the balance is read after both calls and is still the 5 coins
    // of doll 21.
    mgr.DollTransferItem(nullptr);
    EXPECT_EQ(MoneyManager::inst().GetMoney(MoneyManager::DollCoin), 5);

    engine::testing::LogCapture log;
    mgr.CatchDoll(99);
    // An unknown id raises no event, so the count stays at the two prizes from before.
    EXPECT_EQ(prizes.said.size(), 2u);
    EXPECT_TRUE(log.HasError("doll 99"));
}

// Every limit the draws rely on, broken: logged, and no prize.
TEST_F(DollMgrTest, BrokenTables) {
    struct Case {
        const char* what;
        const char* eggs;         // table/DollEgg, or null for the default
        const char* mechineEggs;  // the machine's `eggs`, or null for the default
        // The machine cases pass 0, which opens nothing. The error they look for must be logged
        // before any refill is drawn, since ProduceEggs runs after that check.
        int openEgg;
        const char* error;
        bool refillEmpty = false;
    };
    const Case cases[] = {
        {"an unknown egg", nullptr, nullptr, 7, "egg 7 is not in table/DollEgg"},
        {"egg id 0", nullptr, nullptr, 0, "egg 0 is not in table/DollEgg"},
        {"an egg without a group list", R"({"list":[{"id":1,"group":"{\"rate\":[]}"},{"id":2}]})", nullptr, 1,
         "egg 1 has no groups"},
        {"a group without dolls", R"({"list":[{"id":1,"group":"{\"rate\":[{\"num\":5,\"rate\":3}]}"},{"id":2}]})",
         nullptr, 1, "group 5 of egg 1 has no dolls"},
        {"a malformed group list", R"({"list":[{"id":1,"group":"{rate:[}"},{"id":2}]})", nullptr, 1,
         "egg 1 has an unreadable group list"},
        {"a machine naming an unknown egg", nullptr, R"({\"eggs\":[{\"num\":8,\"rate\":1}]})", 0,
         "machine 1 names egg 8"},
        {"a malformed machine egg list", nullptr, R"({\"eggs\":5})", 0, "machine 1 has an unreadable egg list", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string mechines = doll_fixture::kMechines;
        if (c.mechineEggs) {
            // The eggs column is JSON text held in a JSON string, so the case supplies it with its
            // inner quotes already escaped.
            mechines =
                std::string(R"({"list":[{"id":1,"freshTime":1800,"fresh_count":4,"eggs":")") + c.mechineEggs + "\"}]}";
        }
        // Without a new manager, Init would do nothing and the case would run on the previous
        // tables.
        Restart();
        Tables(doll_fixture::kDolls, c.eggs ? c.eggs : doll_fixture::kEggs, mechines);
        // Opened before Init so that errors logged while the tables load are captured too.
        engine::testing::LogCapture log;
        DollMgr& mgr = Init();
        Prizes prizes(mgr);
        mgr.CatchEgg(c.openEgg);
        EXPECT_TRUE(prizes.said.empty());
        EXPECT_TRUE(log.HasError(c.error));
        if (c.refillEmpty) {
            EXPECT_TRUE(mgr.ProduceEggs(mgr.GetMechine(1)).empty());
        }
    }

    // Machines of weight 0 fill nothing; a missing machine row draws nothing.
    Restart();
    Tables(doll_fixture::kDolls, doll_fixture::kEggs,
           R"({"list":[{"id":1,"fresh_count":4,"eggs":"{\"eggs\":[{\"num\":1,\"rate\":0}]}"}]})");
    DollMgr& mgr = Init();
    EXPECT_TRUE(mgr.ProduceEggs(mgr.GetMechine(1)).empty());
    // Opened after the weight 0 refill, so the single error counted below belongs to the null
    // machine alone.
    engine::testing::LogCapture log;
    EXPECT_TRUE(mgr.ProduceEggs(nullptr).empty());
    EXPECT_EQ(log.errors().size(), 1u);
}

TEST_F(DollMgrTest, BrokenHeadSkins) {
    Tables();
    {
        engine::testing::LogCapture log;
        DollMgr& mgr = Init({Skin(4, "not json"), Skin(5, R"({"path":"pic/heads","sp":"owl"})")});
        EXPECT_TRUE(log.HasError("skin 4 has an unreadable head picture"));
        // Losing its picture does not remove a skin from its group. CurHeadSkin can therefore name
        // a skin for which GetHeadSpriteData returns nothing, and users of the pair must allow for
        // that.
        EXPECT_FALSE(mgr.GetHeadSpriteData(4));
        EXPECT_TRUE(mgr.GetHeadSpriteData(5));
        EXPECT_EQ(mgr.CurHeadSkin, 4);  // still the group's first skin
    }
    Restart();
    Tables();
    engine::testing::LogCapture log;
    DollMgr& mgr = Init({});
    EXPECT_TRUE(log.HasError("skin group 101 is empty"));
    // With no skin to fall back on, the current skin stays 0.
    EXPECT_EQ(mgr.CurHeadSkin, 0);
}

TEST_F(DollMgrTest, MachinesNotInTheTable) {
    Tables();
    DollMgr& mgr = Init();
    engine::testing::LogCapture log;
    EXPECT_FALSE(mgr.GetMechine(7));
    EXPECT_FALSE(mgr.GetMechineSaveData(7));
    EXPECT_FALSE(mgr.SaveMechine(7, {{1, {0, 0}, 0}}));
    mgr.ResetMechineTime(7);
    // An unknown machine is not due, unlike a known one that was never filled; otherwise a caller
    // would go on to refill a machine that has no row.
    EXPECT_FALSE(mgr.IsMechineDue(7));
    EXPECT_EQ(mgr.GetMechineRemainSecond(7), 0);
    // Six calls, six messages: each entry point reports the missing machine exactly once, even if
    // it is built on another of them.
    EXPECT_EQ(log.errors(), std::vector<std::string>(6, "没有找到对应机器，ID=7"));
    EXPECT_FALSE(engine::Prefs::HasKey("DOLL_MECHINE_DATA_7"));
}

TEST_F(DollMgrTest, AnUnreadableMachineRecordCountsAsNeverFilled) {
    Tables();
    // The three texts fail in different ways: cut off in the middle, a member of the wrong type,
    // and an array where an object belongs.
    for (const char* stored : {"{\"eggs\":[{\"eggId\":", "{\"prevTime\":\"soon\"}", "[]"}) {
        SCOPED_TRACE(stored);
        Restart();
        engine::Prefs::SetString("DOLL_MECHINE_DATA_1", stored);
        engine::testing::LogCapture log;
        DollMgr& mgr = Init();
        EXPECT_TRUE(log.HasError("the record of machine 1 is unreadable"));
        auto record = mgr.GetMechineSaveData(1);
        ASSERT_TRUE(record);
        // Compared with a default record as a whole, so nothing half read from the broken text may
        // remain.
        EXPECT_EQ(*record, DollMechineSaveData{});
        EXPECT_TRUE(mgr.IsMechineDue(1));
    }
}

}  // namespace
