// The shop in the running app, headless: the real entry started as main() starts it on 1920 x 1080, the hub
// window's diamond add button opening the shop, goods bought by diamonds (counters, stock, the shortage and
// sold-out tips, the next day), video goods paid by a watched video only, and diamond packs behind the parental
// gate, granted only by the store stand-in's later answer. Screenshots in three languages and both shapes.

#include <gtest/gtest.h>

#include "app/HubShopSlots.h"
#include "core/economy/MoneyManager.h"
#include "engine/gui/ScrollRect.h"
#include "engine/gui/Text.h"
#include "engine/render/Screen.h"
#include "engine/platform/AdsSdk.h"
#include "engine/platform/PurchaseBridge.h"
#include "hub/morefun/MoneyComponent.h"
#include "hub/morefun/MoreFunWindow.h"
#include "services/gate/ParentCenterEnterWindow.h"
#include "services/purchase/PurchaseWrap.h"
#include "services/shop/ShopVideoGoodsComponent.h"
#include "services/shop/ShopWindow.h"
#include "tests/services/ads/EntryAdsFixture.h"
#include "tests/services/shop/ShopFixture.h"
#include "ui/transition/WindowDirSetMgr.h"

namespace {

constexpr const char* kHub = "UIEngine/windows/morefunwindow/";
constexpr const char* kShop = "UIEngine/windows/shopwindow/";
// Scene paths are resolved by name at run time. Those ending in a slash get a child name appended.
constexpr const char* kContent = "UIEngine/windows/shopwindow/shopUI/shopList/Viewport/Content/";
constexpr const char* kGate = "UIEngine/windows/parentcenterenterwindow/";
constexpr const char* kYes = "UIEngine/message/messageBox/panel/btn1";
// The purchase overlay hangs under its own root, not under UIEngine like the windows and the
// message box.
constexpr const char* kOverlayBuy = "StandInOverlay/purchase/box/btnBuy";
constexpr const char* kOverlayCancel = "StandInOverlay/purchase/box/btnCancel";

class ShopSceneTest : public EntryAdsFixture {
protected:
    explicit ShopSceneTest(const std::string& language = "en") : ShopSceneTest(AsMain(language)) {}
    // The order matters: the bridge is emptied, the shop slots are filled and the clock is stopped
    // before StartApp, so the app starts with no old orders and already on the test's date.
    explicit ShopSceneTest(engine::testing::HarnessOptions options) : EntryAdsFixture(options) {
        engine::PurchaseBridge::Reset();
        HubShopSlots::Fill();
        engine::WallClock::Set(LocalTime(2026, 3, 10, 10));
        StartApp();
        // Enough for one purchase at 80 but not for two: 150 - 80 leaves 70. The amounts expected
        // in the tests below build on this.
        MoneyManager::inst().AddMoney(150, MoneyManager::Money1);
    }
    // Clock and bridge are static and outlive the fixture, so both are put back for the next test.
    ~ShopSceneTest() override {
        engine::WallClock::Reset();
        engine::PurchaseBridge::Reset();
    }
    // Goes the player's way, through the hub window's diamond add button. A failed ASSERT here
    // leaves only this helper, and the test goes on.
    void OpenShop() {
        MoreFunWindow::inst()->Show();
        harness->StepSeconds(0.5);
        ASSERT_TRUE(Tap(std::string(kHub) + "top/diamond/btnAdd"));
        harness->StepSeconds(1.0);
        ASSERT_TRUE(WindowManager::inst().IsShowingExactly("ShopWindow"));
    }
    // Taps a path and lets the tap's answer (tween, box, tip) come.
    void TapAndWait(const std::string& path, double seconds = 0.4) {
        ASSERT_TRUE(Tap(path)) << path;
        harness->StepSeconds(seconds);
    }
    void ScrollTo(float vertical) {
        // 1 is the top of the list, where the coin goods are, and 0 the bottom with the diamond
        // packs. An item has to be scrolled into view before it is tapped.
        auto* sv = harness->Find(std::string(kShop) + "shopUI/shopList")->GetComponent<engine::ScrollRect>();
        sv->SetNormalizedPosition({0, vertical});
        harness->StepSeconds(0.2);
    }
    // Buys the goods at that place of the coin list, through its confirm box.
    void BuyCoins(int index) {
        // index counts from 0, so 2 is the goods with id 3. TapAndWait asserts its taps, which
        // means the confirm box must come up even when the purchase is then refused; the tests
        // check the outcome themselves.
        ScrollTo(1);
        TapAndWait(std::string(kContent) + "goodsList_20003/item" + std::to_string(index));
        TapAndWait(kYes, 0.5);
    }
    static int Diamonds() { return MoneyManager::inst().GetMoney(MoneyManager::Money1); }
    static int Coins() { return MoneyManager::inst().GetMoney(MoneyManager::DollCoin); }
    // What the shop's counters show, left to right.
    std::vector<std::string> Counters() {
        std::vector<std::string> shown;
        for (MoneyComponent* counter : harness->Find(std::string(kShop) + "top/topPar/top/moneys")
                                           ->GetComponentsInChildren<MoneyComponent>(false))
            shown.push_back(counter->txt ? counter->txt->text() : "<none>");
        return shown;
    }
    std::string TextAt(const std::string& path) {
        engine::GameObject* go = harness->Find(path);
        auto* t = go ? go->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    // Answers the gate's sum with the keypad.
    void AnswerGate(const std::string& answer) {
        // Takes the answer as an argument so that a test can type a wrong one too. The 0 key lies
        // outside the Grid with the other digits.
        for (char digit : answer) {
            const std::string key = digit == '0' ? "Sprite/btn_0" : std::string("Sprite/Grid/btn_") + digit;
            TapAndWait(std::string(kGate) + key, 0.25);
        }
        TapAndWait(std::string(kGate) + "Sprite/btn_yes", 0.3);
    }
};

TEST_F(ShopSceneTest, GoodsForDiamondsWithTheirDailyLimits) {
    OpenShop();
    Shot("shop_en.png");
    EXPECT_EQ(TextAt(std::string(kContent) + "goodsTitle_20003/txt"), "Game coin");
    // 80 diamonds for 8000 coins, twice a day.
    EXPECT_EQ(Counters(), (std::vector<std::string>{"0", "150"}));
    // 150 - 80 = 70 diamonds, 8000 coins, and one of the two daily purchases left.
    BuyCoins(2);
    EXPECT_EQ(Diamonds(), 70);
    EXPECT_EQ(Coins(), 8000);
    EXPECT_EQ(Counters(), (std::vector<std::string>{"8000", "70"}));
    EXPECT_EQ(ShopGoodsMgr::inst().GetRemain(3), 1);
    // 70 is less than 80, so this one is refused with a tip and costs neither diamonds nor stock.
    BuyCoins(2);
    EXPECT_EQ(ShownTips(), std::vector<std::string>{"Not enough diamonds"});
    EXPECT_EQ(Diamonds(), 70);
    // 70 + 200 = 270. The next purchase leaves 190 and uses up the day's stock, so the one after
    // it fails on the limit although the diamonds would do.
    MoneyManager::inst().AddMoney(200, MoneyManager::Money1);
    BuyCoins(2);
    // Gives the earlier tip time to leave, since the check below compares the whole list of shown
    // tips.
    harness->StepSeconds(2);
    BuyCoins(2);
    EXPECT_EQ(ShownTips(), std::vector<std::string>{"No purchases left today"});
    EXPECT_EQ(Diamonds(), 190);
    // The next day sells again.
    harness->StepSeconds(2);
    // Only the clock moves; the shop stays open. The stock is back to two, so the purchase goes
    // through: 190 - 80 = 110, with one left.
    engine::WallClock::Set(LocalTime(2026, 3, 11, 9));
    BuyCoins(2);
    EXPECT_EQ(Diamonds(), 110);
    EXPECT_EQ(ShopGoodsMgr::inst().GetRemain(3), 1);
}

TEST_F(ShopSceneTest, VideoGoodsOnlyForAVideoWatchedToItsEnd) {
    OpenShop();
    const std::string button = std::string(kContent) + "AD/adCom/btn";
    EXPECT_EQ(TextAt(std::string(kContent) + "AD/adCom/txtRemain"), "Left today: 5");
    // Closed early: nothing.
    TapAndWait(button, 0.2);
    Answer();
    // Two seconds are short of the countdown, so closing now counts as not watched.
    harness->StepSeconds(2);
    ASSERT_TRUE(engine::AdsSdk::PressClose());
    Answer();
    EXPECT_EQ(Diamonds(), 150);
    // Watched through its countdown: five diamonds, one fewer left.
    harness->StepSeconds(1);
    TapAndWait(button, 0.2);
    Answer();
    // Longer than the countdown, unlike the 2 s of the first video.
    harness->StepSeconds(5.2);
    ASSERT_TRUE(engine::AdsSdk::PressClose());
    Answer();
    EXPECT_EQ(Diamonds(), 155);
    // 5 - 1 = 4 also shows that the video closed early did not use up one of the day's goods.
    EXPECT_EQ(TextAt(std::string(kContent) + "AD/adCom/txtRemain"), "Left today: 4");
}

TEST_F(ShopSceneTest, TheVideoEntryOffersTheSecondVideoGoodsAndHidesWithOnlyOne) {
    // Goods paid with a video, of those ids.
    auto rows = [](std::initializer_list<int> ids) {
        // The first row opens with a bare brace and the later ones with a comma before it, so the
        // list is valid JSON for one id or several.
        std::string list;
        for (int id : ids)
            list += (list.empty() ? "{\"id\": " : ", {\"id\": ") + std::to_string(id) +
                    R"(, "money_type": 99, "item": 20001, "value": 5, "limit_times": 3})";
        return "{\"list\": [" + list + "]}";
    };
    struct Case {
        std::string goods;
        int offered;  // 0: the entry hides
    };
    // With 7 alone there is no second video goods and the entry hides; with 7, 8, 9 it offers 8.
    const Case cases[] = {{rows({7}), 0}, {rows({7, 8, 9}), 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goods);
        // The table is exchanged first, then the manager is initialised on it, and only then does
        // the window open and fill itself.
        ShopGoodsList::inst().list = ShopGoodsList::FromText(c.goods).list;
        ShopGoodsMgr::inst().Init();
        ShopWindow* shop = ShopWindow::inst();
        shop->ShowAndSetData({}, "test");
        harness->StepSeconds(0.6);
        EXPECT_EQ(shop->AD->activeSelf(), c.offered != 0);
        if (c.offered) EXPECT_EQ(shop->adCom->goods->id, c.offered);
        // Closed and given time to go, so that the next case opens the window afresh.
        shop->Close();
        harness->StepSeconds(0.6);
    }
}

TEST_F(ShopSceneTest, PacksGoThroughTheGateAndAreGrantedOnTheStoresAnswerOnly) {
    OpenShop();
    ScrollTo(0);
    Shot("shop_packs_en.png");
    const std::string pack = std::string(kContent) + "Diamonds/item0";
    TapAndWait(pack);
    ParentCenterEnterWindow* gate = ParentCenterEnterWindow::inst();
    ASSERT_TRUE(gate->isShowing);
    Shot("gate_en.png");
    const std::string right = gate->answer;
    // A wrong answer whatever the sum is: 99, or 98 when 99 happens to be right.
    AnswerGate(right == "99" ? "98" : "99");
    EXPECT_TRUE(gate->isShowing);
    // A wrong answer must not let a purchase reach the store at all.
    EXPECT_FALSE(engine::PurchaseBridge::pending());
    // Two digits were typed, so three presses clear them even if each takes off only one.
    for (std::size_t i = 0; i < 3; ++i) TapAndWait(std::string(kGate) + "Sprite/btn_x", 0.25);
    AnswerGate(right);
    EXPECT_FALSE(gate->isShowing);
    ASSERT_TRUE(engine::PurchaseBridge::pending());
    Shot("purchase_overlay_en.png");
    TapAndWait(kOverlayBuy, 0.05);
    // Read after the tap on Buy. Had the tap itself granted the pack, the 60 would already be in
    // this number and the check below would fail.
    const int before = Diamonds();
    harness->Step(30);
    EXPECT_EQ(Diamonds(), before + 60);
    EXPECT_EQ(PurchaseWrap::GrantedOrders().size(), 1u);
    // The order must be finished with the store as well as granted.
    EXPECT_TRUE(engine::PurchaseBridge::unfinished().empty());

    // Cancelled or failed: nothing.
    TapAndWait(pack);
    // The answer is read from the gate again at each opening instead of reusing the first one.
    AnswerGate(gate->answer);
    TapAndWait(kOverlayCancel, 0.5);
    // From here the store answers by itself, so the overlay needs no tap.
    engine::PurchaseBridge::SetAutoAnswer(engine::PurchaseAnswer::Fail);
    TapAndWait(pack);
    AnswerGate(gate->answer);
    harness->Step(30);
    EXPECT_EQ(ShownTips(), std::vector<std::string>{"Purchase failed, please try again"});
    EXPECT_EQ(Diamonds(), before + 60);
}

TEST_F(ShopSceneTest, TheRemoveAdsPackOnlyWithItsFlagAndAdvertsOnAndGoneOnceBought) {
    OpenShop();
    ShopWindow* shop = ShopWindow::inst();
    // Reads the window's rows at each call, so the same lambda serves before and after a change.
    auto products = [shop] {
        std::vector<std::string> ids;
        for (const auto& row : shop->datas) ids.push_back(row->payIdAndroid);
        return ids;
    };
    const std::vector<std::string> packs = {"diamonds_60", "diamonds_200", "diamonds_360", "diamonds_800"};
    // The app's start-up turned the flag off.
    EXPECT_EQ(products(), packs);
    // Changing the flag does not alter a list already built, hence the explicit refresh after it.
    ShopWindow::HasNoAd = true;
    shop->freshListData(true);
    // Has to be an ASSERT, because back() needs a row to read.
    ASSERT_EQ(products().size(), 5u);
    EXPECT_EQ(products().back(), "no_ad");
    harness->StepSeconds(0.2);
    ScrollTo(0);
    TapAndWait(std::string(kContent) + "Diamonds/item4");
    AnswerGate(ParentCenterEnterWindow::inst()->answer);
    TapAndWait(kOverlayBuy, 0.05);
    harness->Step(30);
    EXPECT_TRUE(AdsWrap::isNoAds());
    // No refresh is called here: the open window must drop the pack by itself once it is bought.
    EXPECT_EQ(products(), packs);
    // The flag is static and outlives the fixture, so it goes back to what the app's start-up set.
    ShopWindow::HasNoAd = false;
}

struct ShopLanguage {
    const char* language;
    const char* confirm;  // the first coin goods' question, item names in that language
};
// GoogleTest finds this by argument lookup and prints the language in its messages instead of the
// struct's bytes.
void PrintTo(const ShopLanguage& language, std::ostream* out) {
    *out << language.language;
}

class ShopLanguagesTest : public ShopSceneTest, public ::testing::WithParamInterface<ShopLanguage> {
protected:
    // GetParam() is static and already set when the fixture is built, so it can be used before the
    // WithParamInterface base is constructed.
    ShopLanguagesTest() : ShopSceneTest(GetParam().language) {}
    std::string Name() const { return GetParam().language; }
};

TEST_P(ShopLanguagesTest, ShopScreens) {
    OpenShop();
    Shot("shop_" + Name() + ".png");
    TapAndWait(std::string(kContent) + "goodsList_20003/item0");
    // The box is only read, never confirmed: the first coin goods costs 10 diamonds for 1000
    // coins.
    EXPECT_EQ(TopBoxText(), GetParam().confirm);
    Shot("shop_confirm_" + Name() + ".png");
}

// The shop lays out for a portrait screen too (turned by an orientation row of the test's own).
TEST_P(ShopLanguagesTest, ShopScreensInPortrait) {
    // Added before the shop opens, so that the opening itself turns the screen.
    WindowDirSetMgr::inst().Add(WindowDirSetMgr::WindowDir::Portrait, "ShopWindow");
    OpenShop();
    // Without this check a screen that failed to turn would still yield a picture, but a landscape
    // one.
    ASSERT_GT(engine::Screen::height(), engine::Screen::width());
    Shot("shop_portrait_" + Name() + ".png");
    ScrollTo(0);
    Shot("shop_portrait_packs_" + Name() + ".png");
}

// GoogleTest allows only letters, digits and underscores in a test name, so zh-CN becomes cn
// there. The screenshots take their names from Name() and keep zh-CN.
INSTANTIATE_TEST_SUITE_P(Languages, ShopLanguagesTest,
                         ::testing::Values(ShopLanguage{"en", "Spend [Diamond]x10 on [Game coin]x1000?"},
                                           ShopLanguage{"zh-CN", "是否花费[钻石]x10购买[游戏币]x1000"},
                                           ShopLanguage{"ru", "Потратить [Алмаз]x10 на [Игровая монета]x1000?"}),
                         [](const auto& info) { return std::string(info.param.language == std::string("zh-CN") ? "cn" : info.param.language); });

}  // namespace
