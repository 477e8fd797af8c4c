// Where a watched video, a purchase and a bought shop item go once the hub has started: each reward type
// to its own pending unlock, recharge products to diamonds, goods credited once per item, failures as
// tips; the hint counter's exchange of a diamond for claw coins; the group and launch handlers.

#include <gtest/gtest.h>

#include "core/economy/ItemManager.h"
#include "core/economy/MoneyManager.h"
#include "core/language/LanguageManager.h"
#include "core/table/Recharge.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/storage/Prefs.h"
#include "hub/catalogue/ItemMgrWrap.h"
#include "hub/entry/OtherGameEntry.h"
#include "hub/levels/CommonLvlData.h"
#include "hub/lists/CommonGameGroupWindow.h"
#include "hub/maps/MapSelectComponent.h"
#include "hub/maps/OtherGameMapMgr.h"
#include "hub/skins/OtherGameSkinMgr.h"
#include "tests/hub/HubFixture.h"
#include "tests/hub/StartSlots.h"
#include "tests/hub/maps/MapSkinRows.h"
#include "ui/lists/ZinListItem.h"
#include "ui/window/Window.h"

// Starts the hub and then calls the handlers it installed for watched videos, purchases and shop
// results, checking where each one ends up: money, items, unlock state, tips or calls recorded by
// the slots. Requests are made through the same question boxes a player answers, and the rewards
// are delivered by hand afterwards. Taking from a recorder also empties it, so each comparison
// covers what happened since the one before. The bare shop window declared here lets the purchase
// test have a shop on screen.
class ShopWindow : public Window {
    ENGINE_COMPONENT(ShopWindow)
public:
    static ShopWindow* inst() { return Window::Inst<ShopWindow>(); }
};

namespace {

// Runs during static initialisation, so the type is registered before a test asks for its
// instance.
const bool kShop = engine::RegisterComponent<ShopWindow, Window>();

using Type = OtherGameType;

class RewardRoutingTest : public HubFixture {
protected:
    // The language is fixed to English because the tests compare question and tip texts word for
    // word. The final Take throws away what start-up recorded, leaving each test with only its own
    // calls.
    RewardRoutingTest() {
        StartUi();
        Step();
        LanguageManager::inst().SetLanguageType(LanguageType::EN);
        OtherGameEntry::inst().Init(Type::NONE);
        Step();
        slots.Take();
    }
    static int Money(MoneyManager::MoneyType type) { return MoneyManager::inst().GetMoney(type); }
    // The money type is what the goods are paid with; it matters when a purchase fails for lack of
    // money.
    static std::shared_ptr<ShopGoods> Goods(int id, int item, int value, int moneyType = 0) {
        auto g = std::make_shared<ShopGoods>();
        g->id = id;
        g->item = item;
        g->value = value;
        g->money_type = moneyType;
        return g;
    }
    // Asks for a difficulty video through the level question, confirmed.
    void AskLevelVideo(Type type, int lvl) {
        // A locked row priced at one advert. The -1 and 1 are the same price the tests later pass
        // to IsUnlock.
        auto row = std::make_shared<CommonLvlData>();
        row->isLock = true;
        row->unlockType = CommonLvlData::UnlockType::AD;
        row->itemId = -1;
        row->itemNums = 1;
        auto* item = engine::GameObject::Create("row")->AddComponent<ZinListItem>();
        item->SetData(row);
        OtherGameWrap::ClickLvlItemCommonLogic(item, {}, type, lvl);
        // Agreeing to the question is what leaves the request pending; the reward itself comes
        // later, through the video slot.
        AnswerBox(true);
    }
    // Asks for a whole game where the helper above asks for one of its levels, with the same
    // advert price.
    void AskGameVideo(Type type) {
        auto og = std::make_shared<OtherGame>();
        og->id = static_cast<int>(type);
        og->unlock_item = -1;
        og->unlock_value = 1;
        OtherGameWrap::ClickGameItemCommonUnlockLogic(og, type);
        AnswerBox(true);
    }

    // Members are built before the constructor's body runs, so the slots are in place when Init
    // fills and calls them.
    StartSlots slots;
    BusRecorder bus;
};

TEST_F(RewardRoutingTest, EachRewardTypeUnlocksItsOwnPendingRequest) {
    bus.Listen(OtherGameMgr::UNLOCKLvl);
    bus.Listen(OtherGameMgr::UNLOCKGame);
    auto& mgr = OtherGameMgr::inst();

    // A difficulty video for Memory, then a game video for Cube: each reward opens what it was asked for.
    AskLevelVideo(Type::Memory, 2);
    // Both requests are pending before either reward arrives, so a reward that took the wrong one
    // would show below.
    AskGameVideo(Type::Cube);
    slots.Video(OtherGameWrap::RewardAdType);
    // With four arguments IsUnlock asks about a level, with three about the whole game.
    EXPECT_TRUE(mgr.IsUnlock(Type::Memory, 2, -1, 1));
    EXPECT_FALSE(mgr.IsUnlock(Type::Cube, 2, -1, 1));
    slots.Video(OtherGameWrap::RewardAdTypeGame);
    EXPECT_TRUE(mgr.IsUnlock(Type::Cube, -1, 1));
    EXPECT_FALSE(mgr.IsUnlock(Type::Memory, -1, 1));
    // The whole list is compared in order, so a repeated or additional event would fail too.
    EXPECT_EQ(bus.Take(), (std::vector<std::string>{"OtherGame_UNLOCKLvl 1", "OtherGame_UNLOCK_GAME 8"}));

    // The pending fields are kept: the same reward again unlocks the same thing again.
    slots.Video(OtherGameWrap::RewardAdTypeGame);
    EXPECT_EQ(bus.Take(), (std::vector<std::string>{"OtherGame_UNLOCK_GAME 8"}));

    // Skins and maps, through the questions the pickers open.
    UseTestMapAndSkinRows();
    // Created only after the level and game requests, so it holds just the adverts asked for from
    // here on.
    SlotRecorder ads;
    // Starting the hub has to have set these three handlers; they are checked before being called.
    ASSERT_TRUE(slots.dollSkinUnlock && slots.chessSkinUnlock);
    ASSERT_TRUE(MapSelectComponent::OnNeedUnlockMap);
    slots.dollSkinUnlock(OtherGameSkinMgr::inst().GetSkinData("head_fox"));
    AnswerBox(true);
    MapSelectComponent::OnNeedUnlockMap(OtherGameMapMgr::inst().GetMapData(3));
    AnswerBox(true);
    EXPECT_EQ(ads.Take(), (std::vector<std::string>{"ShowVideoWhenUnFillReload 7 ADS_UNLOCK_SKIN",
                                                    "ShowVideoWhenUnFillReload 8 ADS_UNLOCK_MAP"}));
    // Agreeing only asks for the advert. The skin, like the map below, stays locked until its
    // reward arrives.
    EXPECT_FALSE(OtherGameSkinMgr::inst().IsUnlock("head_fox"));
    slots.Video(OtherGameWrap::RewardAdSkin);
    EXPECT_TRUE(OtherGameSkinMgr::inst().IsUnlock("head_fox"));
    EXPECT_FALSE(OtherGameMapMgr::inst().IsUnlock(3));
    slots.Video(OtherGameWrap::RewardAdMap);
    EXPECT_TRUE(OtherGameMapMgr::inst().IsUnlock(3));

    // Word groups go to the English side.
    OtherGameWrap::cacheUnlockWordGroup = 42;
    // The pending group was set directly, with no question box, and its number is handed on
    // unchanged.
    slots.Video(OtherGameWrap::RewardAdWordGroup);
    EXPECT_EQ(ads.Take(), (std::vector<std::string>{"UnlockGroupForce 42"}));

    // Types of other listeners change nothing here.
    for (int other : {0, 1, 2, 3, 4, 10, -1}) slots.Video(other);
    // The earlier requests are still pending here, so silence in both recorders means these types
    // were ignored, not that there was nothing to unlock.
    EXPECT_TRUE(bus.Take().empty());
    EXPECT_TRUE(ads.Take().empty());
}

TEST_F(RewardRoutingTest, BoughtGoodsAreCreditedOncePerItemAndFailuresShowTheirTip) {
    // The item decides where the value goes: 20002 to hints, 20001 to diamonds, 20003 to claw
    // coins, and 1005 to the item counts instead of money.
    slots.goods[1] = Goods(1, 20002, 5);
    slots.goods[2] = Goods(2, 20001, 10);
    slots.goods[3] = Goods(3, 20003, 200);
    slots.goods[4] = Goods(4, 1005, 2);
    slots.goods[5] = Goods(5, 20002, 1, MoneyManager::Money1);
    slots.goods[6] = Goods(6, 20002, 1, MoneyManager::DollCoin);
    ASSERT_TRUE(slots.onBuy);

    struct Case {
        int goods;
        int hints, diamonds, coins, bears;
    };
    // Expected values are running totals. Goods 2 adds 10 diamonds while the 5 hints from goods 1
    // remain, and so on. Goods 9 is not in the table, so even a successful result changes nothing.
    for (const Case& c : {Case{1, 5, 0, 0, 0}, Case{2, 5, 10, 0, 0}, Case{3, 5, 10, 200, 0}, Case{4, 5, 10, 200, 2},
                          Case{9, 5, 10, 200, 2}}) {
        slots.onBuy(0, c.goods);
        EXPECT_EQ(Money(MoneyManager::Tool), c.hints) << c.goods;
        EXPECT_EQ(Money(MoneyManager::Money1), c.diamonds) << c.goods;
        EXPECT_EQ(Money(MoneyManager::DollCoin), c.coins) << c.goods;
        EXPECT_EQ(ItemManager::inst().GetItemCount(1005), c.bears) << c.goods;
    }
    EXPECT_TRUE(ShownTips().empty());

    struct Failure {
        int result, goods;
        std::vector<std::string> tips;
    };
    // Result 1 is a lack of money, and its tip depends on the currency: goods 5 costs diamonds and
    // gives one, goods 6 costs claw coins and gives none. Results 2 and 3 have fixed tips, the
    // latter even for goods that do not exist.
    for (const Failure& f : {Failure{1, 5, {"Not enough diamonds"}}, Failure{1, 6, {}},
                             Failure{2, 1, {"No purchases left today"}}, Failure{3, 77, {"No such item"}}}) {
        slots.onBuy(f.result, f.goods);
        Step();
        EXPECT_EQ(ShownTips(), f.tips) << f.result << " " << f.goods;
        // Lets the tip fade out, so the next failure's list holds only its own.
        harness->StepSeconds(1.6);
        EXPECT_TRUE(ShownTips().empty());
    }
    // Still the 5 from the first purchase: no failed result credited anything, though three of
    // them named hint goods.
    EXPECT_EQ(Money(MoneyManager::Tool), 5);
}

TEST_F(RewardRoutingTest, PurchasesRemoveAdvertsOrGiveTheirDiamonds) {
    ServeFixture("shopwindow", "shopwindow");
    auto pack = std::make_shared<Recharge>();
    pack->payIdAndroid = "diamond_120";
    pack->value = 120;
    // Replaces the whole list, leaving diamond_120 as the only recharge product known.
    RechargeList::inst().list = {pack};
    ASSERT_TRUE(slots.onBuySuccess);

    // The shop is not showing yet, so the purchase only sets the no-adverts flag; with the shop
    // open the same purchase also refreshes its list.
    slots.onBuySuccess("no_ad");
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"AdsWrap.isNoAds 1"}));
    ShopWindow::inst()->Show();
    Step();
    slots.onBuySuccess("no_ad");
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"AdsWrap.isNoAds 1", "ShopWindow::freshListData 1"}));

    slots.onBuySuccess("diamond_120");
    EXPECT_EQ(Money(MoneyManager::Money1), 120);
    slots.onBuySuccess("diamond_999");
    // An unknown product adds nothing to the 120, and the next check shows that neither diamond
    // purchase touched the advert flag or the shop.
    EXPECT_EQ(Money(MoneyManager::Money1), 120);
    EXPECT_TRUE(slots.Take().empty());
}

TEST_F(RewardRoutingTest, TheHintCounterExchangesOneDiamondForAHundredCoins) {
    SlotRecorder shop;
    // The coin's name comes from the item table while the rest is fixed English text.
    const std::string question = "Spend [Diamond] x1 to get [" + ItemMgrWrap::GetItemName(20003) + "] x100?";

    // Without a diamond: the shortage tip, nothing given.
    OtherGameWrap::OpenGetMoneyWindow(
        MoneyManager::Tool, [] {}, "HINT_BTN");
    EXPECT_EQ(TopBoxText(), question);
    AnswerBox(true);
    EXPECT_EQ(ShownTips(), (std::vector<std::string>{"Not enough [Diamond]"}));
    EXPECT_EQ(Money(MoneyManager::DollCoin), 0);
    // The shortage tip has to be gone before the next exchange, which is expected to show none.
    harness->StepSeconds(1.6);

    MoneyManager::inst().AddMoney(1, MoneyManager::Money1);
    // An empty callback is accepted as well as a real one.
    OtherGameWrap::OpenGetMoneyWindow(MoneyManager::Tool, {}, "HINT_BTN");
    AnswerBox(true);
    EXPECT_EQ(Money(MoneyManager::Money1), 0);
    // The single diamond is spent, 1 to 0, and pays 100 coins.
    EXPECT_EQ(Money(MoneyManager::DollCoin), 100);
    EXPECT_TRUE(ShownTips().empty());
    const auto sent = Analytics();
    // Two although only one exchange went through: the attempt without a diamond is reported as
    // well.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), std::string("USE_DIAMOND_CHANGE_COINT")), 2);

    // Declined: nothing.
    OtherGameWrap::OpenGetMoneyWindow(MoneyManager::Tool, {}, "HINT_BTN");
    AnswerBox(false);
    EXPECT_EQ(Money(MoneyManager::DollCoin), 100);

    // Diamonds and claw coins are sold in the shop.
    OtherGameWrap::OpenGetMoneyWindow(
        MoneyManager::Money1, [] {}, "DIAMOND_BTN");
    OtherGameWrap::OpenGetMoneyWindow(MoneyManager::DollCoin, {}, "COIN_BTN");
    // The recorder writes "hide" when a callback was passed and "-" when it was empty, which shows
    // that the callback reaches the shop.
    EXPECT_EQ(shop.Take(), (std::vector<std::string>{"ShopWindow::ShowAndSetData hide DIAMOND_BTN",
                                                     "ShopWindow::ShowAndSetData - COIN_BTN"}));
    // The shop is opened directly for these two, without a question first.
    EXPECT_EQ(OpenBoxes(), 0);
}

TEST_F(RewardRoutingTest, TheEnglishGroupHasItsOwnWindowAndALaunchMarksTheGameSeen) {
    OtherGameMgr::GameList games = {std::make_shared<OtherGame>(), std::make_shared<OtherGame>()};
    OtherGameWrap::OnJumpGameGroup(OtherGameGroupType::EnglishGameGroup, games,
                                   OtherGameMgr::OtherGameEntry::OGEntry_MoreFunGroup);
    // The 2 matches the number of games handed over.
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"EnglishGameGroupWindow 2"}));
    EXPECT_EQ(Analytics().back(), "OGEntry_MoreFunGroup");

    // Any other group opens the group window: a locked game asks for its price, an open one launches.
    auto locked = std::make_shared<OtherGame>();
    locked->id = static_cast<int>(Type::DragLine);
    locked->unlock_item = 20001;
    locked->unlock_value = 30;
    auto open = std::make_shared<OtherGame>();
    // Same game as the locked row but with no price set, so the price alone decides between asking
    // and launching.
    open->id = static_cast<int>(Type::DragLine);
    OtherGameWrap::OnJumpGameGroup(OtherGameGroupType::CasualGameGroup, {locked, open},
                                   OtherGameMgr::OtherGameEntry::OGEntry_IconGroupBtn);
    Step();
    CommonGameGroupWindow* window = CommonGameGroupWindow::inst();
    ASSERT_TRUE(window->isShowing);
    EXPECT_EQ(window->datas.size(), 2u);
    window->OnClickItem(locked);
    EXPECT_EQ(TopBoxText(), "Spend [Diamond] x30 to unlock this game?");
    AnswerBox(false);
    // Declining the price launches nothing.
    EXPECT_TRUE(slots.Take().empty());
    window->OnClickItem(open);
    window->OnClickItem(nullptr);
    // One launch for two clicks: the null row is ignored.
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"DragLineWindow 1"}));
    EXPECT_EQ(Analytics().back(), "OGEntry_IconGroupBtn");

    // Listening starts only now, so the launch from the group window is not among the events
    // checked at the end.
    bus.Listen(UserDataHelper::OtherGameNewSee);
    OtherGameMgr::inst().JumpGame(Type::LinkLine, 3, OtherGameMgr::OtherGameEntry::OGEntry_IconBtn);
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"LinkNumberWindow 3"}));
    EXPECT_EQ(Analytics().back(), "OGEntry_IconBtn");
    // The preference key is the event's name followed by the game's number, 11 for LinkLine.
    EXPECT_EQ(engine::Prefs::GetInt("OtherGameNewOpen_Key_11", 0), 1);
    // The seen map keeps its start-up value, so a second launch marks the game again.
    OtherGameMgr::inst().JumpGame(Type::LinkLine, 0, OtherGameMgr::OtherGameEntry::OGEntry_IconBtn);
    EXPECT_EQ(bus.Take(), (std::vector<std::string>{"OtherGameNewOpen_Key_ 11", "OtherGameNewOpen_Key_ 11"}));
}

}  // namespace
