// The unlock questions of maps and skins on the real message boxes: paid, short of an item the shop sells
// (the shop offer), short of one it does not sell (the shortage tip), by video, and declined; and, in
// portrait over a portrait window as the claw machine's heads are, a skin question and its shop offer.

#include <gtest/gtest.h>

#include "core/economy/ItemManager.h"
#include "core/economy/MoneyManager.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/UiDriver.h"
#include "hub/maps/OtherGameMapMgr.h"
#include "hub/skins/OtherGameSkinMgr.h"
#include "tests/hub/HubFixture.h"
#include "tests/hub/HubScreenshot.h"
#include "tests/hub/maps/MapSkinRows.h"
#include "ui/transition/WindowDirSetMgr.h"
#include "ui/window/Window.h"

namespace {

class MapSkinUnlockTest : public HubFixture {
protected:
    explicit MapSkinUnlockTest(engine::testing::HarnessOptions options = Landscape()) : HubFixture(options) {
        StartUi();
        StartCatalogue();
        UseTestMapAndSkinRows();
        // A skin priced in an item the shop does not sell: two trophies.
        auto trophy = std::make_shared<OtherGameSkins>();
        trophy->id = 4;
        trophy->unlock_item = 1006;
        trophy->unlock_value = 2;
        trophy->group = 2;
        trophy->key = "ludo_gold";
        OtherGameSkinsList::inst().list.push_back(trophy);
    }
    static std::shared_ptr<OtherGameMaps> Map(int id) { return OtherGameMapMgr::inst().GetMapData(id); }
    static std::shared_ptr<OtherGameSkins> Skin(const std::string& key) {
        return OtherGameSkinMgr::inst().GetSkinData(key);
    }
    static void Hold(int diamonds) { MoneyManager::inst().moneys[MoneyManager::Money1] = diamonds; }
    static int Diamonds() { return MoneyManager::inst().GetMoney(MoneyManager::Money1); }
    void Shot(const std::string& name) { HubScreenshot(*harness, name); }

    SlotRecorder slots;
};

TEST_F(MapSkinUnlockTest, MapsAndSkinsPayOfferTheShopShowTheTipOrRequestAVideo) {
    // Paid: 30 diamonds of 40 for the forest map, saved and announced.
    std::vector<int> maps;
    OtherGameMapMgr::inst().OnUnlockMap.Add([&](int id) { maps.push_back(id); });
    Hold(40);
    OtherGameWrap::ClickUnlockMap(Map(2));
    EXPECT_EQ(TopBoxText(), "Spend [Diamond] x30 to unlock this map?");
    AnswerBox(true);
    EXPECT_EQ(Diamonds(), 10);
    EXPECT_TRUE(OtherGameMapMgr::inst().IsUnlock(2));
    EXPECT_EQ(maps, (std::vector<int>{2}));
    EXPECT_NE(engine::Prefs::GetString("OG_MAP_UNLOCK_", "").find('2'), std::string::npos);

    // A diamond skin with too few: the shop offer, whose shop asks for the banner when it closes.
    OtherGameWrap::ClickUnlockSkin(Skin("ludo_candy"));
    EXPECT_EQ(TopBoxText(), "Spend [Diamond] x20 to unlock this skin?");
    AnswerBox(true);
    EXPECT_EQ(Diamonds(), 10);
    EXPECT_EQ(TopBoxText(), "Not enough [Diamond]. Go to the shop to get more?");
    AnswerBox(true);
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"ShopWindow::ShowAndSetData hide SHOP_UNLOCK_SKIN"}));
    slots.shopHide();
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"ShowBanner"}));
    EXPECT_FALSE(OtherGameSkinMgr::inst().IsUnlock("ludo_candy"));

    // A map short of diamonds: the shop offer without a hide action.
    Hold(0);
    auto forest2 = std::make_shared<OtherGameMaps>(*Map(2));
    forest2->id = 5;
    OtherGameWrap::ClickUnlockMap(forest2);
    AnswerBox(true);
    EXPECT_EQ(TopBoxText(), "Not enough [Diamond]. Go to the shop to get more?");
    AnswerBox(true);
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"ShopWindow::ShowAndSetData - SHOP_UNLOCK_MAP"}));

    // A skin priced in trophies, which the shop does not sell: the shortage tip, no second box.
    ItemManager::inst().AddItem(1006, 1);
    OtherGameWrap::ClickUnlockSkin(Skin("ludo_gold"));
    EXPECT_EQ(TopBoxText(), "Spend [Trophy] x2 to unlock this skin?");
    AnswerBox(true);
    EXPECT_EQ(OpenBoxes(), 0);
    EXPECT_EQ(ShownTips(), (std::vector<std::string>{"Not enough [Trophy]"}));
    EXPECT_EQ(ItemManager::inst().GetItemCount(1006), 1);
    harness->StepSeconds(1.6);
    EXPECT_TRUE(ShownTips().empty());
    ItemManager::inst().AddItem(1006, 1);
    OtherGameWrap::ClickUnlockSkin(Skin("ludo_gold"));
    AnswerBox(true);
    EXPECT_EQ(ItemManager::inst().GetItemCount(1006), 0);
    EXPECT_TRUE(OtherGameSkinMgr::inst().IsUnlock("ludo_gold"));

    // By video: the request is remembered for the reward; nothing is unlocked before it.
    slots.Take();
    OtherGameWrap::ClickUnlockMap(Map(3));
    EXPECT_EQ(TopBoxText(), "Watch a video ad to unlock this map?");
    AnswerBox(true);
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"ShowVideoWhenUnFillReload 8 ADS_UNLOCK_MAP"}));
    EXPECT_EQ(OtherGameWrap::cacheUnlockMap, 3);
    EXPECT_FALSE(OtherGameMapMgr::inst().IsUnlock(3));
    OtherGameWrap::ClickUnlockSkin(Skin("head_fox"));
    EXPECT_EQ(TopBoxText(), "Watch a video ad to unlock this skin?");
    AnswerBox(true);
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"ShowVideoWhenUnFillReload 7 ADS_UNLOCK_SKIN"}));
    EXPECT_EQ(OtherGameWrap::cacheUnlockSkin, "head_fox");

    // Declined: nothing.
    Hold(100);
    OtherGameWrap::ClickUnlockSkin(Skin("ludo_candy"));
    AnswerBox(false);
    EXPECT_EQ(Diamonds(), 100);
    EXPECT_FALSE(OtherGameSkinMgr::inst().IsUnlock("ludo_candy"));
    EXPECT_TRUE(slots.Take().empty());
}

class TestPortraitWindow : public Window {
    ENGINE_COMPONENT(TestPortraitWindow)
public:
    static TestPortraitWindow* inst() { return Window::Inst<TestPortraitWindow>(); }
};
const bool kPortrait = engine::RegisterComponent<TestPortraitWindow, Window>();

class MapSkinPortraitTest : public MapSkinUnlockTest {
protected:
    MapSkinPortraitTest() : MapSkinUnlockTest(HubPortrait()) {
        ServeFixture("testportraitwindow", "testportraitwindow");
        WindowDirSetMgr::inst().Add(WindowDirSetMgr::WindowDir::Portrait, "TestPortraitWindow");
    }
};

TEST_F(MapSkinPortraitTest, ASkinQuestionAndItsShopOfferOverAPortraitWindow) {
    TestPortraitWindow::inst()->Show();
    harness->StepSeconds(0.2);
    ASSERT_LT(engine::Screen::width(), engine::Screen::height());
    Hold(5);
    OtherGameWrap::ClickUnlockSkin(Skin("ludo_candy"));
    harness->StepSeconds(0.3);
    Shot("hub_skin_dialog_portrait.png");
    AnswerBox(true);
    EXPECT_EQ(TopBoxText(), "Not enough [Diamond]. Go to the shop to get more?");
    Shot("hub_skin_shop_offer_portrait.png");
    EXPECT_LT(engine::Screen::width(), engine::Screen::height());
}

}  // namespace
