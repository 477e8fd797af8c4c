// The hub's start-up: its steps in order (the entry's, with the glue's own inside), what they wire, the
// glue running once, a filtered game left out of groups, badges and tasks, and the real entry running the
// step with the remote-switch handler it replaces.

#include <gtest/gtest.h>

#include "app/BramblyEntry.h"
#include "app/EntrySettings.h"
#include "core/economy/MoneyManager.h"
#include "core/entry/StartupSteps.h"
#include "core/tasks/TaskManager.h"
#include "core/web/NetParamsExtends.h"
#include "core/web/NetSettings.h"
#include "core/web/NetTimeMgr.h"
#include "engine/storage/Prefs.h"
#include "hub/entry/OtherGameEntry.h"
#include "tests/hub/HubFixture.h"
#include "tests/hub/StartSlots.h"

namespace {

using Type = OtherGameType;

// The hub's steps: the entry's, with OtherGameWrap::Init's inside its own.
const std::vector<std::string> kSteps = {
    "OtherGameEntry.filterType",
    "OtherGameEntry.filters",
    "RedPointManager::Init",
    "UserDataHelper::Init",
    "UserDataHelper::Init2",
    "ItemManager::Init",
    "AdsWrap.OnLookVideo",
    "AnalyticsMgr::Init",
    "PurchaseWrap.OnBuySuccess",
    "SpriteDataMgr::Reset",
    "SpriteDataMgr::Add",
    "SpriteGroupMgr::Init",
    "OtherGameWrap::Init",
    /**/ "NetTimeMgr::url",
    /**/ "OtherGameMgr::Init",
    /**/ "OtherGameDailyTaskMgr::Init",
    /**/ "EnglishGameMgr::Init",
    /**/ "OtherGameDriver.CanShowBanner",
    /**/ "AdsWrap.OnLookVideo",
    /**/ "AdsWrap.OnClickShowVideo",
    /**/ "RedPointManager::SetRedPoint",
    /**/ "OtherGameMgr.JumpGameGroupEvent",
    /**/ "OtherGameMgr.JumpGameEvent",
    /**/ "ChessSkinSelectComponent.OnNeedUnlockSkin",
    /**/ "DollHeadSelectWindow.OnNeedUnlockSkin",
    /**/ "MapSelectComponent.OnNeedUnlockMap",
    /**/ "NetParamsExtends.OnGetWebBack",
    /**/ "MoreFunWindow.OnShowEvent",
    /**/ "ShopWindow.OnShowEvent",
    /**/ "ShopGoodsMgr.OnBuyByMoney",
    /**/ "EventBroader.OtherGameNewOpen_Key_",
    "TaskHelper::Init",
    "ShopGoodsMgr::Init",
    "ShopGoodsMgr.OnBuy",
    "SudokuWindow.RewardAdType",
};

// Each test fills the catalogue, runs the hub's start-up, then calls the captured handlers by hand
// and compares what they recorded. The two recorders live for one test, so no handler or event is
// carried over from another.
class HubStartTest : public HubFixture {
protected:
    // Puts comma-separated JSON rows in place of the whole list of a catalogue singleton. It has
    // to run before the hub's Init, which builds groups, badges and tasks from these rows.
    template <typename List>
    static void Rows(const std::string& rows) {
        List::inst().list = List::FromText("{\"list\": [" + rows + "]}").list;
    }
    // Keeps the list's order, so comparing the result checks order as well as membership. Every
    // row must be non-null, since each is dereferenced.
    static std::vector<int> Ids(const OtherGameMgr::GameList& list) {
        std::vector<int> ids;
        for (const auto& row : list) ids.push_back(row->id);
        return ids;
    }
    // Integer analytics events as "event key value".
    static std::vector<std::string> IntEvents() {
        std::vector<std::string> out;
        for (const auto& e : AnalyticsMgr::inst().waittingSendInt)
            out.push_back(e.ev + " " + e.key + " " + std::to_string(e.val));
        return out;
    }

    // Take hands over what was recorded since the previous Take, so each check sees only the calls
    // made after the last one.
    StartSlots slots;
    BusRecorder bus;
};

TEST_F(HubStartTest, StepsRunInOrderAndWireTheHubOnce) {
    StartUi();
    Step();
    Rows<OtherGameList>(R"(
        {"id": 1, "group": 4, "available": 1, "redPoint": 201, "taskId": 1},
        {"id": 12, "group": 4, "available": 1, "redPoint": 212, "taskId": 12, "unlock_item": -1, "unlock_value": 1})");
    // Has to be set before Init, which decides the badges: game 12 has this key and badge 212
    // stays off, while game 1 has none and gets 201.
    engine::Prefs::SetInt("OtherGameNewOpen_Key_12", 1);
    // NONE filters no game out, so both rows stay available.
    OtherGameEntry::inst().Init(Type::NONE);

    // Compares the whole trace, so a missing, repeated or moved step fails. AdsWrap.OnLookVideo
    // belongs in it twice, once from the entry and once from the glue, which gives the two video
    // listeners counted below.
    EXPECT_EQ(OtherGameEntry::trace(), kSteps);
    EXPECT_EQ(slots.Take(),
              (std::vector<std::string>{"EnglishGameMgr::Init", "ShopGoodsMgr::Init", "SudokuWindow.RewardAdType 1"}));
    EXPECT_EQ(NetTimeMgr::url, OtherGameWrap::ServerTimeURL());
    EXPECT_EQ(OtherGameWrap::ServerTimeURL(), NetTimeMgr::makerTimeUrl);
    EXPECT_EQ(OtherGameWrap::PrivatePolice(), "https://brambly.example/privacy");
    // Asserted rather than expected, because the next line calls it and it must be set by then.
    ASSERT_TRUE(OtherGameDriver::CanShowBanner);
    EXPECT_TRUE(OtherGameDriver::CanShowBanner());
    EXPECT_TRUE(OtherGameMgr::inst().JumpGameEvent);
    EXPECT_TRUE(OtherGameMgr::inst().JumpGameGroupEvent);
    EXPECT_TRUE(slots.onBuySuccess && slots.onBuy && slots.shopOnShow);
    // A game never launched shows its badge.
    EXPECT_TRUE(RedPointManager::inst().GetRedPointState(201));
    EXPECT_FALSE(RedPointManager::inst().GetRedPointState(212));

    // The analytics listener was added before the reward handler, so it runs first.
    ASSERT_EQ(slots.videoListeners.size(), 2u);
    bus.Listen(OtherGameMgr::UNLOCKGame);
    // The reward handler learns which game the video was for from this field, not from its
    // argument. No video is shown here, so the test sets it: DragLine is id 12, the id in the
    // unlock event below.
    OtherGameWrap::cacheAdType = Type::DragLine;
    slots.videoListeners[0](6);
    EXPECT_EQ(IntEvents(), (std::vector<std::string>{"Video_Ads Success 6"}));
    EXPECT_TRUE(bus.Take().empty());
    slots.videoListeners[1](6);
    EXPECT_EQ(bus.Take(), (std::vector<std::string>{"OtherGame_UNLOCK_GAME 12"}));

    // Video requests, shop openings and diamond goods go to analytics.
    ASSERT_EQ(slots.videoRequestListeners.size(), 1u);
    slots.videoRequestListeners[0]("ADS_UNLOCK_GAME");
    slots.shopOnShow("SHOP_UNLOCK_LVL");
    ASSERT_EQ(slots.onBuyByMoney.size(), 1u);
    slots.onBuyByMoney[0](MoneyManager::Money1, "USE_DIAMOND_GOODS_3");
    // Only the Money1 purchase is reported. This one is paid with Tool, so USE_DIAMOND_GOODS_4 is
    // missing from the expected events.
    slots.onBuyByMoney[0](MoneyManager::Tool, "USE_DIAMOND_GOODS_4");
    EXPECT_EQ(Analytics(), (std::vector<std::string>{"ADS_UNLOCK_GAME", "SHOP_UNLOCK_LVL", "USE_DIAMOND_GOODS_3"}));

    // A launch marks the game seen, which takes its badge off.
    UserDataHelper::SetOtherGameSee(Type::Memory);
    EXPECT_FALSE(RedPointManager::inst().GetRedPointState(201));

    // The remote switches' gift data goes to the gifts while this handler is in place.
    NetParamsExtends::inst().extNoVer = "2024-05-01";
    NetParamsExtends::inst().OnGetWebBack.Invoke(true);
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"GiftMgr::SetData 2024-05-01"}));

    // The glue runs once.
    OtherGameWrap::Init();
    // A second run of the glue would add its video listener again, making three, and would
    // lengthen the trace.
    EXPECT_EQ(slots.videoListeners.size(), 2u);
    EXPECT_EQ(OtherGameEntry::trace(), kSteps);
}

TEST_F(HubStartTest, AFilteredGameIsHiddenWithItsBadgeAndTask) {
    StartUi();
    Step();
    // Three cases in one list: game 1 is available but filtered by type below, game 3 stays, and
    // game 2 is already unavailable in its own row.
    Rows<OtherGameList>(R"(
        {"id": 1, "group": 4, "available": 1, "redPoint": 201, "taskId": 1},
        {"id": 3, "group": 4, "available": 1, "redPoint": 203, "taskId": 3},
        {"id": 2, "group": 4, "available": 0, "redPoint": 202, "taskId": 2})");
    OtherGameEntry::inst().Init(Type::Memory);

    auto& mgr = OtherGameMgr::inst();
    EXPECT_EQ(Ids(mgr.groupsGames[OtherGameGroupType::CasualGameGroup]), (std::vector<int>{3}));
    // Filtering clears the flag and leaves the row in the catalogue, so looking the game up still
    // works.
    EXPECT_EQ(mgr.GetGame(Type::Memory)->available, 0);
    const auto& badges = RedPointManager::inst().rptables;
    // A hidden game has no badge entry at all, unlike a seen game, whose badge is merely off.
    EXPECT_FALSE(badges.contains(201));
    EXPECT_FALSE(badges.contains(202));
    EXPECT_TRUE(badges.contains(203));
    // Both ways of hiding a game end here: task 1 through the type filter, task 2 through its
    // row's available of 0.
    EXPECT_EQ(TaskManager::inst().filterTask, (std::vector<int>{1, 2}));
}

// The app's own entry, started as main() starts it.
TEST_F(HubStartTest, TheEntryRunsTheStepAndItsOwnSwitchHandlerReplacesTheHubs) {
    NetSettings::Load().ApplyToServices();
    engine::GameObject* go = engine::GameObject::Create("BramblyEntry");
    // Kept inactive while the component is added and given its settings, so that activating the
    // object starts the entry with them already in place.
    go->SetActive(false);
    EntrySettings::Load().ApplyTo(*go->AddComponent<BramblyEntry>());
    go->SetActive(true);
    Step();

    const auto& steps = StartupSteps::trace();
    EXPECT_NE(std::find(steps.begin(), steps.end(), "OtherGameEntry::Init"), steps.end());
    // A skipped step leaves its own trace line, so this rules out the entry having passed the hub
    // by.
    EXPECT_EQ(std::find(steps.begin(), steps.end(), "OtherGameEntry::Init skipped"), steps.end());
    EXPECT_EQ(OtherGameEntry::trace(), kSteps);
    EXPECT_TRUE(OtherGameWrap::isInit);
    // Drops what start-up recorded, so the last check sees only what the invoke causes.
    slots.Take();

    NetParamsExtends::inst().extNoVer = "2024-05-01";
    NetParamsExtends::inst().OnGetWebBack.Invoke(true);
    // The same data and invoke reached GiftMgr::SetData in the first test. Nothing is recorded now
    // because the entry's handler took the place of the hub's, which requires the entry to set its
    // own after the hub step.
    EXPECT_TRUE(slots.Take().empty());
}

}  // namespace
