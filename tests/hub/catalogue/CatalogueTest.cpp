// The catalogue built from its tables, the unlock keys and their events, the seen flags, the daily tasks
// against a set device clock, and the item routing of ItemMgrWrap.

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "core/data/UtilsTableData.h"
#include "core/economy/ItemManager.h"
#include "core/economy/MoneyManager.h"
#include "core/language/LanguageManager.h"
#include "core/table/OtherGameHardUnlock.h"
#include "engine/platform/WallClock.h"
#include "engine/storage/Prefs.h"
#include "hub/catalogue/ItemMgrWrap.h"
#include "tests/hub/HubFixture.h"

namespace {

using Type = OtherGameType;
using Group = OtherGameGroupType;

// Runs the catalogue managers on small tables written in the tests instead of the packaged ones.
// Rows swaps a table's list, then Init builds groups, prices or tasks from it, so the rows must be
// in place first. Unlocks, seen flags and task days are stored in Prefs and announced by events,
// so the tests compare the stored keys with what BusRecorder or a callback received. The item
// tests at the end use their own fixture, which starts the UI because shortages are shown as tips.
class CatalogueTest : public HubFixture {
protected:
    // Replaces the loaded rows of a table by rows written here.
    template <typename List>
    static void Rows(const std::string& rows) {
        // The rows are wrapped into the same {"list": [...]} shape the table parser reads. Only
        // the list of the singleton is replaced, so a manager that has already run Init keeps what
        // it built from the old rows.
        List::inst().list = List::FromText("{\"list\": [" + rows + "]}").list;
    }
    static std::vector<int> Ids(const OtherGameMgr::GameList& list) {
        // Keeps the order of the list, since the order is what the tests compare.
        std::vector<int> ids;
        for (const auto& row : list) ids.push_back(row->id);
        return ids;
    }
};

// In group 4, id 1 comes first by its sort value of 1, ids 3 and 4 tie on 2 and are ordered by id,
// and id 2 is left out as unavailable although its sort value is lowest. The result is 1, 3, 4.
TEST_F(CatalogueTest, GroupListsHoldTheListedGamesByGroupSortThenId) {
    Rows<OtherGameList>(R"(
        {"id": 4, "group": 4, "group_sort": 2, "available": 1},
        {"id": 3, "group": 4, "group_sort": 2, "available": 1},
        {"id": 1, "group": 4, "group_sort": 1, "available": 1},
        {"id": 2, "group": 4, "group_sort": 0, "available": 0},
        {"id": 6, "group": 1, "group_sort": 1, "available": 0},
        {"id": 9, "group": 1, "group_sort": 1, "available": 1, "unlock_item": 20001},
        {"id": 9, "group": 1, "group_sort": 1, "available": 1, "unlock_item": -1, "unlock_value": 1},
        {"id": 13, "group": 2, "available": 0})");
    Rows<OtherGameGroupList>(R"({"id": 4, "desc": "休闲游戏"}, {"id": 1, "desc": "数学游戏"})");
    auto& mgr = OtherGameMgr::inst();
    mgr.Init();

    EXPECT_EQ(Ids(mgr.groupsGames[Group::CasualGameGroup]), (std::vector<int>{1, 3, 4}));
    ASSERT_TRUE(mgr.GetGame(Type::Sudoku));  // hidden, yet in the catalogue
    // A later row of an id replaces the earlier one in the catalogue; both were listed.
    EXPECT_EQ(mgr.GetGame(Type::Calculate)->unlock_item, -1);
    EXPECT_EQ(Ids(mgr.groupsGames[Group::MathGameGroup]), (std::vector<int>{9, 9}));
    // A group of hidden games has an empty list; a group no row names has none.
    ASSERT_TRUE(mgr.groupsGames.contains(Group::ChessGameGroup));
    EXPECT_TRUE(mgr.groupsGames[Group::ChessGameGroup].empty());
    EXPECT_FALSE(mgr.groupsGames.contains(Group::PartGameGroup));
    EXPECT_EQ(mgr.GetGameGroup(Group::MathGameGroup)->desc, "数学游戏");
    // A group description that is not in the table gives null, and so does a game without a row,
    // so callers have to check before they read a field.
    EXPECT_FALSE(mgr.GetGameGroup(Group::PartGameGroup));
    EXPECT_FALSE(mgr.GetGame(Type::DollCatcher));

    // Each jump is recorded as group, number of games and entry. Only the casual group is
    // reported, as "4:3:...": a group without a list raises no event.
    std::vector<std::string> jumps;
    mgr.JumpGameGroupEvent = [&](Group g, const OtherGameMgr::GameList& list, OtherGameMgr::OtherGameEntry e) {
        jumps.push_back(std::to_string(static_cast<int>(g)) + ":" + std::to_string(list.size()) + ":" +
                        OtherGameMgr::EntryName(e));
    };
    mgr.JumpGameGroup(Group::CasualGameGroup, OtherGameMgr::OtherGameEntry::OGEntry_MoreFunGroup);
    mgr.JumpGameGroup(Group::PartGameGroup, OtherGameMgr::OtherGameEntry::OGEntry_IconGroupBtn);
    EXPECT_EQ(jumps, (std::vector<std::string>{"4:3:OGEntry_MoreFunGroup"}));
}

// A price of -1 stands for watching a video. Without video adverts it turns into item 20001, the
// diamond, in both the game table and the difficulty table, and a single Init rewrites both.
TEST_F(CatalogueTest, VideoPricesBecomeDiamondsOnlyWithoutVideoAdverts) {
    for (bool video : {true, false}) {
        // The singletons are dropped on each pass, so the second Init starts from fresh rows and
        // not from prices the first has already handled. HasVideoAd is set before Init because the
        // prices are decided there.
        SingletonRegistry::ResetForTests();
        OtherGameWrap::HasVideoAd = video;
        Rows<OtherGameList>(R"({"id": 11, "group": 4, "unlock_item": -1, "unlock_value": 1, "available": 1})");
        Rows<OtherGameHardUnlockList>(R"({"id": 1, "game_id": 1, "hard": 2, "unlock_item": -1, "unlock_value": 1})");
        OtherGameMgr::inst().Init();
        const int expected = video ? -1 : 20001;
        EXPECT_EQ(OtherGameMgr::inst().GetGame(Type::LinkLine)->unlock_item, expected) << video;
        EXPECT_EQ(OtherGameHardUnlockList::inst().list[0]->unlock_item, expected) << video;
    }
}

// A price of zero or less is open without a key. Otherwise the stored value decides: 1 and 7 open
// a price of 5, while 0 and a missing key leave it closed.
TEST_F(CatalogueTest, AThingIsOpenByItsKeyOrAFreePrice) {
    struct Case {
        int stored;  // -1: no key
        int price;
        bool open;
    };
    const Case cases[] = {{-1, 0, true}, {-1, -3, true}, {1, 5, true}, {0, 5, false}, {-1, 5, false}, {7, 5, true}};
    auto& mgr = OtherGameMgr::inst();
    for (const Case& c : cases) {
        // Clears the keys of the previous case; otherwise a case without a key would still find
        // the old value.
        engine::Prefs::DeleteAll();
        if (c.stored >= 0) {
            engine::Prefs::SetInt("OG_Memory", c.stored);
            engine::Prefs::SetInt("FindSame-2", c.stored);
        }
        // The item id is not consulted.
        EXPECT_EQ(mgr.IsUnlock(Type::Memory, 12345, c.price), c.open) << c.stored << " " << c.price;
        EXPECT_EQ(mgr.IsUnlock(Type::FindSame, 2, -1, c.price), c.open) << c.stored << " " << c.price;
        // Level 1 never gets a key, so it stays closed whatever is stored for level 2: levels of
        // one game are unlocked separately.
        EXPECT_FALSE(mgr.IsUnlock(Type::FindSame, 1, -1, 5));
    }
}

// The key has to be stored before the event is raised, because listeners read the state back while
// they handle it.
TEST_F(CatalogueTest, UnlocksStoreTheirKeyThenRaiseTheirEvent) {
    BusRecorder bus;
    bus.Listen(OtherGameMgr::UNLOCKLvl);
    bus.Listen(OtherGameMgr::UNLOCKGame);
    bool storedFirst = false;
    auto& mgr = OtherGameMgr::inst();
    mgr.UnlockLvl(Type::Sudoku, 2);
    EXPECT_EQ(engine::Prefs::GetInt("Sudoku-2", 0), 1);
    mgr.UnlockGame(Type::DollCatcher);
    EXPECT_EQ(engine::Prefs::GetInt("OG_DollCatcher", 0), 1);
    // The level event carries only the level number and not the game, while the game event carries
    // the id of the game. A listener for levels has to know the game from elsewhere.
    EXPECT_EQ(bus.Take(), (std::vector<std::string>{"OtherGame_UNLOCKLvl 2", "OtherGame_UNLOCK_GAME 29"}));
    // A listener reading the state finds it open.
    struct Reader {
        bool* open;
        // The price of 20 rules out the free case, so only the stored key can make this true.
        void On(const std::any&) { *open = OtherGameMgr::inst().IsUnlock(Type::Match, 0, 20); }
    } reader{&storedFirst};
    EventBroader::inst().AddEvent(OtherGameMgr::UNLOCKGame, &reader, &Reader::On);
    mgr.UnlockGame(Type::Match);
    // The bus was given the address of a local object, so the listener is removed before that
    // object goes out of scope.
    EventBroader::inst().RemoveEvent(OtherGameMgr::UNLOCKGame, &reader, &Reader::On);
    EXPECT_TRUE(storedFirst);
}

// These names become part of the saved keys, so renaming a type would make players' existing
// unlocks unreadable. A value without a name falls back to its number, as 42 does.
TEST_F(CatalogueTest, TypeNamesMakeTheKeys) {
    EXPECT_EQ(OtherGameMgr::GameKey(Type::Memory), "OG_Memory");
    EXPECT_EQ(OtherGameMgr::LvlKey(Type::Sudoku, 2), "Sudoku-2");
    EXPECT_EQ(OtherGameTypeName(Type::NONE), "NONE");
    EXPECT_EQ(OtherGameTypeName(Type::DollCatcher), "DollCatcher");
    EXPECT_EQ(OtherGameTypeName(Type::YouDoIGuest), "YouDoIGuest");
    EXPECT_EQ(OtherGameTypeName(static_cast<Type>(42)), "42");
    EXPECT_EQ(OtherGameMgr::EntryName(OtherGameMgr::OtherGameEntry::OGEntry_IconBtn), "OGEntry_IconBtn");
}

TEST_F(CatalogueTest, SeenFlagsAreReadAtStartUpAndStoredOnEachLaunch) {
    Rows<OtherGameList>(R"({"id": 1}, {"id": 3})");
    engine::Prefs::SetInt("OtherGameNewOpen_Key_3", 1);
    // Reads the flags of the games that have a row, here 1 and 3. A game without a row counts as
    // unseen.
    UserDataHelper::Init2();
    EXPECT_EQ(UserDataHelper::GetOtherGameSeeState(Type::Memory), 0);
    EXPECT_EQ(UserDataHelper::GetOtherGameSeeState(Type::FindSame), 1);
    EXPECT_EQ(UserDataHelper::GetOtherGameSeeState(Type::Cube), 0);  // no row

    BusRecorder bus;
    bus.Listen(UserDataHelper::OtherGameNewSee);
    UserDataHelper::SetOtherGameSee(Type::Memory);
    // A repeated launch is not filtered: it stores the flag again and raises the event again, so
    // the recorder holds two entries.
    UserDataHelper::SetOtherGameSee(Type::Memory);
    EXPECT_EQ(engine::Prefs::GetInt("OtherGameNewOpen_Key_1", 0), 1);
    EXPECT_EQ(UserDataHelper::GetOtherGameSeeState(Type::Memory), 0);  // the start-up value stays
    EXPECT_EQ(bus.Take(), (std::vector<std::string>{"OtherGameNewOpen_Key_ 1", "OtherGameNewOpen_Key_ 1"}));

    UserDataHelper::CleanOtherGameSee();
    // Cleaning writes 0 and does not delete the key; with a missing key the default of -1 would
    // come back. The values in memory are reset too, which the next check shows for game 3.
    EXPECT_EQ(engine::Prefs::GetInt("OtherGameNewOpen_Key_1", -1), 0);
    EXPECT_EQ(UserDataHelper::GetOtherGameSeeState(Type::FindSame), 0);
}

TEST_F(CatalogueTest, TheTwoLevelNumbersAreAnnouncedOnlyWhenTheyChange) {
    engine::Prefs::SetInt("findOutLvl_KEY", 4);
    // Loads both levels from storage. The one that was never saved reads as 0.
    UserDataHelper::Init();
    EXPECT_EQ(UserDataHelper::FindOutLvl, 4);
    EXPECT_EQ(UserDataHelper::FindDiffLvl, 0);
    BusRecorder bus;
    bus.Listen(UserDataHelper::FindOutLvl_KEY);
    bus.Listen(UserDataHelper::FindDiffLvl_KEY);
    // 4 is already the current level, so this call raises nothing. The next two change a value,
    // from 4 to 5 and from 0 to 2, and account for the two events.
    UserDataHelper::SetFindOutSeeLv(4);
    UserDataHelper::SetFindOutSeeLv(5);
    UserDataHelper::SetFindDiffencesSeeLv(2);
    EXPECT_EQ(bus.Take(), (std::vector<std::string>{"findOutLvl_KEY", "findDiffLvl_KEY"}));
    EXPECT_EQ(engine::Prefs::GetInt("findOutLvl_KEY", 0), 5);
    EXPECT_EQ(engine::Prefs::GetInt("findDiffLvl_KEY", 0), 2);
}

// Local noon of a day, whatever the zone.
engine::WallClock::Clock::time_point LocalNoon(int year, int month, int day) {
    // std::tm counts years from 1900 and months from 0, so March 2025 is 125 and 2. With tm_isdst
    // at -1, mktime works out daylight saving itself, and noon leaves enough room that an hour's
    // shift cannot change the date.
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = 12;
    tm.tm_isdst = -1;
    return engine::WallClock::Clock::from_time_t(std::mktime(&tm));
}

// Resets the clock in a destructor because a failing ASSERT returns from the test early, and a
// clock left set would carry over into the tests that follow.
struct ClockGuard {
    ~ClockGuard() { engine::WallClock::Reset(); }
};

TEST_F(CatalogueTest, DailyTasksHoldForTheLocalDayTheyWereDone) {
    ClockGuard guard;
    // Two rows share type 1. The later one wins, so the reward count is 3 and the completion
    // callback receives the row with id 2.
    Rows<OtherGameDailyTaskList>(R"({"id": 1, "type": 1, "rewardId": 1001, "rewardCount": 2},
                                    {"id": 2, "type": 1, "rewardId": 1001, "rewardCount": 3})");
    auto& tasks = OtherGameDailyTaskMgr::inst();
    tasks.Init();
    ASSERT_TRUE(tasks.GetTaskTableData(OtherGameDailyTaskType::EnglishGame));
    EXPECT_EQ(tasks.GetTaskTableData(OtherGameDailyTaskType::EnglishGame)->rewardCount, 3);
    EXPECT_FALSE(tasks.GetTaskTableData(OtherGameDailyTaskType::NONE));
    std::vector<int> completed;
    tasks.OnDailyTaskComplected = [&](const std::shared_ptr<OtherGameDailyTask>& row) {
        completed.push_back(row ? row->id : 0);
    };

    struct Day {
        int year, month, day;
        const char* text;
    };
    // The day text is month/day/year without padding, except for the year, which keeps two digits:
    // 2009 gives "09". Saved days are compared as this text, so a change of format would make a
    // task done today look undone.
    for (Day d : {Day{2025, 3, 7, "3/7/25"}, Day{2009, 12, 25, "12/25/09"}}) {
        engine::WallClock::Set(LocalNoon(d.year, d.month, d.day));
        EXPECT_EQ(OtherGameDailyTaskMgr::Today(), d.text);
    }

    engine::WallClock::Set(LocalNoon(2025, 3, 7));
    EXPECT_FALSE(tasks.IsComplected(OtherGameDailyTaskType::EnglishGame));
    // Stores today's text under the number of the type. Whether the task was shown is kept under a
    // separate key, so completing it does not mark it as shown.
    tasks.SetComplected(OtherGameDailyTaskType::EnglishGame);
    EXPECT_EQ(engine::Prefs::GetString("OG_DailyTask_1"), "3/7/25");
    EXPECT_TRUE(tasks.IsComplected(OtherGameDailyTaskType::EnglishGame));
    EXPECT_FALSE(tasks.IsShowed(OtherGameDailyTaskType::EnglishGame));
    // A day later the stored "3/7/25" no longer equals today's "3/8/25", so the task is open again
    // without anything being cleared.
    engine::WallClock::Advance(std::chrono::hours(24));
    EXPECT_FALSE(tasks.IsComplected(OtherGameDailyTaskType::EnglishGame));
    tasks.SetComplected(OtherGameDailyTaskType::EnglishGame);
    EXPECT_TRUE(tasks.IsComplected(OtherGameDailyTaskType::EnglishGame));
    // A clock set back a day does not count as today either.
    engine::WallClock::Set(LocalNoon(2025, 3, 7));
    EXPECT_FALSE(tasks.IsComplected(OtherGameDailyTaskType::EnglishGame));
    EXPECT_EQ(completed, (std::vector<int>{2, 2}));

    OtherGameDailyTaskType shown = OtherGameDailyTaskType::NONE;
    tasks.OnDailyTaskShowed = [&](OtherGameDailyTaskType t) { shown = t; };
    tasks.SetShowed(OtherGameDailyTaskType::EnglishGame);
    EXPECT_TRUE(tasks.IsShowed(OtherGameDailyTaskType::EnglishGame));
    EXPECT_EQ(shown, OtherGameDailyTaskType::EnglishGame);
    // Removes both the completion and the shown key, so the task starts over within the same day.
    tasks.CleanState(OtherGameDailyTaskType::EnglishGame);
    EXPECT_FALSE(engine::Prefs::HasKey("OG_DailyTask_1"));
    EXPECT_FALSE(engine::Prefs::HasKey("OG_DailyTask_Showed_1"));
}

// The item calls are spread over MoneyManager, for currencies, and ItemManager, for other items.
// The UI is started first so that tips can appear, then the item manager is prepared.
class ItemRoutingTest : public HubFixture {
protected:
    ItemRoutingTest() {
        StartUi();
        ItemManager::inst().Init();
    }
    static int Diamonds() { return MoneyManager::inst().GetMoney(MoneyManager::Money1); }
    static int SavedDiamonds() {
        // Reads the saved copy and not the live amount. The default of -1 keeps a missing entry
        // apart from a saved balance of 0, which one of the cases expects.
        return UtilsTableData::GetIntIntDatasFromCache(MoneyManager::inst().CacheName).get(MoneyManager::Money1, -1);
    }
};

TEST_F(ItemRoutingTest, SpendingDiamondsReportsTheEntryFirstAndChangesNothingWhenShort) {
    struct Case {
        int held;
        bool ok;
        int left;
    };
    // With a price of 3, holding 2 is too little and stays 2, 5 leaves 2, and exactly 3 is enough
    // and leaves 0.
    for (Case c : {Case{2, false, 2}, Case{5, true, 2}, Case{3, true, 0}}) {
        // Events pile up in the waiting list, so it is emptied to let each case see only its own.
        AnalyticsMgr::inst().waittingSend.clear();
        MoneyManager::inst().moneys[MoneyManager::Money1] = c.held;
        EXPECT_EQ(ItemMgrWrap::UseItem(20001, 3, "UNLOCK_GAME", true, false), c.ok) << c.held;
        EXPECT_EQ(Diamonds(), c.left) << c.held;
        // The entry is reported even when the spend fails, so this event counts attempts and not
        // purchases.
        EXPECT_EQ(Analytics(), (std::vector<std::string>{"USE_DIAMOND_UNLOCK_GAME"})) << c.held;
        // The held amount is put straight into memory without saving, so the saved balance is
        // compared only after a spend that went through.
        if (c.ok) {
            EXPECT_EQ(SavedDiamonds(), c.left);
        }
        // The last argument is false here, so even the case that falls short shows no tip.
        EXPECT_TRUE(ShownTips().empty());
    }
}

TEST_F(ItemRoutingTest, OtherCurrenciesAndItemsRouteWithoutTheDiamondEvent) {
    ItemMgrWrap::AddItem(20002, 4);
    ItemMgrWrap::AddItem(1005, 2);
    EXPECT_EQ(MoneyManager::inst().GetMoney(MoneyManager::Tool), 4);
    EXPECT_EQ(ItemManager::inst().GetItemCount(1005), 2);
    // A currency id is kept by MoneyManager alone and leaves no count in ItemManager.
    EXPECT_EQ(ItemManager::inst().GetItemCount(20002), 0);
    // Holding exactly the amount asked for is enough: 4 of 4 passes, while 3 of item 1005 fails
    // with 2 held.
    EXPECT_TRUE(ItemMgrWrap::IsItemEngouh(20002, 4));
    EXPECT_FALSE(ItemMgrWrap::IsItemEngouh(1005, 3));
    EXPECT_TRUE(ItemMgrWrap::UseItem(20002, 3, "HINT", true, true));
    EXPECT_TRUE(ItemMgrWrap::UseItem(1005, 2, "UNLOCK_SKIN", true, true));
    // The call above used up the last two, so this one finds none and fails.
    EXPECT_FALSE(ItemMgrWrap::UseItem(1005, 1, "UNLOCK_SKIN", true, false));
    EXPECT_EQ(MoneyManager::inst().GetMoney(MoneyManager::Tool), 1);
    EXPECT_TRUE(Analytics().empty());
    EXPECT_EQ(ItemMgrWrap::MoneyTypeToItemId(MoneyManager::DollCoin), 20003);
    EXPECT_EQ(ItemMgrWrap::ItemIdToMoneyType(20002), MoneyManager::Tool);
}

TEST_F(ItemRoutingTest, TheShortageTipNamesTheItemInTheCurrentLanguage) {
    struct Case {
        LanguageType language;
        int id;
        const char* tip;  // null: none
    };
    // Both the wording and the item name follow the language. Id 4242 has no name to show, so the
    // use fails without a tip.
    const Case cases[] = {{LanguageType::EN, 20001, "Not enough [Diamond]"},
                          {LanguageType::CN, 20001, "[钻石]不足"},
                          {LanguageType::EN, 1005, "Not enough [Teddy bear]"},
                          {LanguageType::EN, 4242, nullptr}};
    for (const Case& c : cases) {
        LanguageManager::inst().SetLanguageType(c.language);
        // Nothing has been added in this test, so each use falls short; the last argument asks for
        // the tip.
        EXPECT_FALSE(ItemMgrWrap::UseItem(c.id, 1, "UNLOCK_MAP", true, true));
        const auto tips = ShownTips();
        if (c.tip) {
            ASSERT_EQ(tips.size(), 1u) << c.id;
            EXPECT_EQ(tips[0], c.tip);
        } else {
            EXPECT_TRUE(tips.empty()) << c.id;
        }
        // Waits until the tip has gone, because the next case expects to find exactly one tip or
        // none.
        harness->StepSeconds(1.6);  // the tip's 1.5 s
        EXPECT_TRUE(ShownTips().empty());
    }
    // The last case left the language at English, so the name comes back in English, here for a
    // currency.
    EXPECT_EQ(ItemMgrWrap::GetItemName(20003), "Game coin");
}

}  // namespace
