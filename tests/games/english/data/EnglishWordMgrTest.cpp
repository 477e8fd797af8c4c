/*
 * Checks how the word manager gathers words into groups, opens groups and keeps them in order.
 * Start() loads the tables and the saved unlocks, so a test that needs earlier progress writes it
 * first. An unlock, forced or paid, changes the manager's state, the saved list and the listeners,
 * and the tests compare all three. The last test takes the same paths through the hub's slots.
 */
#include <gtest/gtest.h>

#include "app/HubEnglishSlots.h"
#include "core/economy/MoneyManager.h"
#include "engine/storage/Prefs.h"
#include "games/english/data/EnglishGameMgr.h"
#include "games/english/data/EnglishWordMgr.h"
#include "hub/slots/HubSlots.h"
#include "tests/games/english/data/EnglishDataFixture.h"

namespace {

class EnglishWordMgrTest : public EnglishDataFixture {
protected:
    // The base fixture is built before this member, so the reference is taken from the state the
    // base leaves behind.
    EnglishWordMgr& words = EnglishWordMgr::inst();

    // Ids in the list's present order, so that a sort shows up as a plain list of numbers.
    std::vector<int> Order() const {
        std::vector<int> ids;
        for (const auto& row : words.groupList) ids.push_back(row->id);
        return ids;
    }
    // One group as text, such as "3,2: bus" for type 3, small type 2, so that a failed comparison
    // prints readable words.
    static std::string Run(const EnglishWordGroupData& data) {
        std::string text = std::to_string(data.type) + "," + std::to_string(data.small_type) + ":";
        for (const auto& w : data.list) text += " " + w->word;
        return text;
    }
};

// Type 3 reads (1, 1, 2, 1); the type-1 word at the end of the table joins its type's first run.
TEST_F(EnglishWordMgrTest, WordsStandingTogetherWithinTheirTypeFormOneGroup) {
    Start();
    std::vector<std::string> runs;
    for (const auto& data : words.classiesGroup) runs.push_back(Run(*data));
    EXPECT_EQ(runs, (std::vector<std::string>{"1,1: cat dog cow", "2,7: apple pear", "3,1: pen cup", "3,2: bus",
                                              "3,1: car"}));
    ASSERT_TRUE(words.GetGroupData(3, 1));
    // Type 3, small type 1 has two runs, "pen cup" at index 2 and "car" at index 4. The lookup
    // returns the later one.
    EXPECT_EQ(words.GetGroupData(3, 1), words.classiesGroup[4]);
    EXPECT_FALSE(words.GetGroupData(9, 9));
    EXPECT_EQ(words.GetGroup(3, 2)->id, 4);
    EXPECT_FALSE(words.GetGroup(9, 9));
    EXPECT_EQ(words.classiesTypes, (std::vector<int>{1, 2, 3}));
}

TEST_F(EnglishWordMgrTest, AnUnlockSortsItsGroupBeforeTheLockedOnesAndIsSavedOnce) {
    Start();
    std::vector<int> unlocked;
    words.OnUnlockGroup.Add([&](int id) { unlocked.push_back(id); });
    EXPECT_EQ(Order(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(words.GetGroupByIdx(1)->id, 2);
    EXPECT_FALSE(words.GetGroupByIdx(-1));
    // Four groups have indexes 0 to 3, so 4 is the first one past the end and gives null, as -1
    // does.
    EXPECT_FALSE(words.GetGroupByIdx(4));

    words.UnlockGroupForce(4);
    // Free and unlocked groups come first, then the locked ones, each part in table order: 1, 4,
    // then 2, 3.
    EXPECT_EQ(Order(), (std::vector<int>{1, 4, 2, 3}));
    EXPECT_EQ(words.GetGroupByIdx(1)->id, 4);
    EXPECT_EQ(engine::Prefs::GetString("UNLOCK_EN_WORD_KEY"), "4|");
    EXPECT_EQ(unlocked, (std::vector<int>{4}));

    // With the key deleted, a second save would bring it back. Its absence below proves that
    // unlocking an open group writes nothing, and the listener is not called again either.
    ASSERT_TRUE(engine::Prefs::DeleteKey("UNLOCK_EN_WORD_KEY"));
    words.UnlockGroupForce(4);
    EXPECT_FALSE(engine::Prefs::HasKey("UNLOCK_EN_WORD_KEY"));
    EXPECT_EQ(unlocked, (std::vector<int>{4}));
}

TEST_F(EnglishWordMgrTest, AGroupIsOpenWhenFreeOrUnlocked) {
    engine::Prefs::SetString("UNLOCK_EN_WORD_KEY", "3|");
    Start();
    EXPECT_TRUE(words.IsUnlockGroup(1));   // free
    EXPECT_FALSE(words.IsUnlockGroup(2));  // priced
    EXPECT_TRUE(words.IsUnlockGroup(3));   // unlocked before, by video
    // An id without a row and a null row both count as locked.
    EXPECT_FALSE(words.IsUnlockGroup(99));
    EXPECT_FALSE(words.IsUnlockGroup(nullptr));
    EXPECT_EQ(Order(), (std::vector<int>{1, 3, 2, 4}));

    // Cleaning closes group 3 again and leaves an empty saved string, not a missing key.
    words.CleanState();
    EXPECT_FALSE(words.IsUnlockGroup(3));
    EXPECT_EQ(engine::Prefs::GetString("UNLOCK_EN_WORD_KEY", "-"), "");
}

// A paid unlock spends the price and saves, but leaves the list order as it was.
TEST_F(EnglishWordMgrTest, PayingForAGroupSpendsItsPriceOnce) {
    Start();
    std::vector<int> unlocked;
    words.OnUnlockGroup.Add([&](int id) { unlocked.push_back(id); });
    // Group 4 costs 30, so 40 held leaves 10. That is too little for group 2 at 20, which the
    // refusals below rely on.
    MoneyManager::inst().AddMoney(40, MoneyManager::Money1);
    EXPECT_TRUE(words.CanUnlockGroup(4));
    EXPECT_TRUE(words.UnlockGroup(4));
    EXPECT_EQ(MoneyManager::inst().GetMoney(MoneyManager::Money1), 10);
    EXPECT_TRUE(words.IsUnlockGroup(4));
    EXPECT_EQ(Order(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(engine::Prefs::GetString("UNLOCK_EN_WORD_KEY"), "4|");

    EXPECT_FALSE(words.UnlockGroup(4));   // already open
    EXPECT_FALSE(words.UnlockGroup(1));   // free
    EXPECT_FALSE(words.UnlockGroup(99));  // no row
    EXPECT_FALSE(words.CanUnlockGroup(2));
    EXPECT_FALSE(words.UnlockGroup(2));  // 20 diamonds, 10 held
    EXPECT_FALSE(words.CanUnlockGroup(99));
    EXPECT_EQ(MoneyManager::inst().GetMoney(MoneyManager::Money1), 10);
    // None of the refused unlocks reached the listener; only the paid one did.
    EXPECT_EQ(unlocked, (std::vector<int>{4}));
}

// The hub reaches the groups only through its slots, which app/ fills with this manager.
TEST_F(EnglishWordMgrTest, TheHubsSlotsReachTheGroups) {
    // The slots must be filled before the hub calls them, as the next line already goes through
    // one.
    HubEnglishSlots::Fill();
    HubSlots::EnglishGameMgr::Init();  // the hub's start-up step
    EXPECT_TRUE(EnglishGameMgr::inst().isInit());
    Start();
    using Slots = HubSlots::EnglishWordMgr;
    auto group = Slots::GetGroupById(4);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->spName, "vehicles");
    EXPECT_FALSE(Slots::IsUnlockGroup(group));
    Slots::UnlockGroupForce(4);
    // The group was fetched before the unlock and is asked about again after it, so the answer has
    // to follow the manager's present state.
    EXPECT_TRUE(Slots::IsUnlockGroup(group));
    EXPECT_EQ(engine::Prefs::GetString("UNLOCK_EN_WORD_KEY"), "4|");
    EXPECT_FALSE(Slots::GetGroupById(99));

    // The groups' words come through as the manager keeps them, the group list in its sorted order.
    const auto groups = Slots::classiesGroup();
    ASSERT_EQ(groups.size(), words.classiesGroup.size());
    EXPECT_EQ(groups[1].list, words.classiesGroup[1]->list);
    EXPECT_EQ(Slots::GetGroupData(3, 2), words.GetGroupData(3, 2));
    EXPECT_EQ(Slots::GetGroupByIdx(1)->id, 4);
    EXPECT_FALSE(Slots::GetGroupByIdx(-1));
    // The hub names the game by its own type and the manager takes the number 26; both must lead
    // to the same total.
    EXPECT_EQ(HubSlots::EnglishGameMgr::GetStarTotal(OtherGameType::GuestWord, 1, 1),
              EnglishGameMgr::inst().GetStarTotal(26, 1, 1));
}

}  // namespace
