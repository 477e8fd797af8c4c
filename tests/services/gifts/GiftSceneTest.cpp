// The gifts in the running app, headless: the real entry, the network time from a loopback time page and an
// activity record handed over as the server would. The hub window's daily entry opens the gift box over
// three days with one missed (shake, idle hint, open, collect, countdown); the share entry shares once through the chooser
// and pays once.

#include <gtest/gtest.h>

#include <cmath>

#include "app/HubShopSlots.h"
#include "core/economy/MoneyManager.h"
#include "engine/gui/Text.h"
#include "engine/platform/StandInRecord.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hub/morefun/MoreFunWindow.h"
#include "services/gifts/GiftMgr.h"
#include "services/gifts/GiftWindow.h"
#include "tests/services/ads/EntryAdsFixture.h"
#include "ui/hints/ZinClickFinger.h"
#include "tests/services/gifts/DateServer.h"
#include "tests/services/shop/ShopFixture.h"

namespace {

constexpr const char* kBar = "UIEngine/windows/morefunwindow/top/servicesBar/servicesbar/";
constexpr const char* kBox = "UIEngine/windows/giftwindow/contentPar/content/";
constexpr const char* kPanel = "UIEngine/windows/giftwindow/contentPar/content/tw/";

class GiftSceneTest : public EntryAdsFixture {
protected:
    explicit GiftSceneTest(const std::string& language = "en") : EntryAdsFixture(AsMain(language)) {
        HubShopSlots::Fill();
        StartApp();
        NetTimeMgr::url = dates.Url();
    }
    ~GiftSceneTest() override { NetTimeMgr::url = std::string(NetSettings::kNetTimeUrl); }

    void Day(int day, int hour) {
        ASSERT_TRUE(dates.Read(*harness, LocalTime(2026, 3, day, hour)));
        harness->StepSeconds(1.1);
    }
    void OpenHub() {
        MoreFunWindow::inst()->Show();
        harness->StepSeconds(0.6);
    }
    void TapAndWait(const std::string& path, double seconds) {
        ASSERT_TRUE(Tap(path)) << path;
        harness->StepSeconds(seconds);
    }
    bool Shows(const std::string& path) {
        engine::GameObject* go = harness->Find(path);
        return go && go->activeInHierarchy();
    }
    std::string TextAt(const std::string& path) {
        engine::GameObject* go = harness->Find(path);
        auto* t = go ? go->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    float Tilt() {
        engine::GameObject* go = harness->Find("UIEngine/windows/giftwindow/contentPar");
        if (!go) return 0;
        float z = go->transform()->localEulerAngles().z;
        return std::fabs(z > 180 ? z - 360 : z);
    }
    static int Coins() { return MoneyManager::inst().GetMoney(MoneyManager::DollCoin); }
    static int Diamonds() { return MoneyManager::inst().GetMoney(MoneyManager::Money1); }

    // Opens the box from the hub's daily entry, collects its gift and closes it; the coins it gave.
    int CollectFromTheBox(const char* shot = nullptr) {
        TapAndWait(std::string(kBar) + "daily/entry/btn", 0.2);
        EXPECT_TRUE(GiftWindow::inst()->isShowing);
        EXPECT_TRUE(Shows(std::string(kBox) + "btnOpen"));
        EXPECT_FALSE(Shows(std::string(kBox) + "tw"));
        const int before = Coins();
        TapAndWait(std::string(kBox) + "btnOpen", 1.0);
        EXPECT_TRUE(Shows(std::string(kBox) + "tw"));
        EXPECT_TRUE(Shows(std::string(kPanel) + "icon"));
        EXPECT_TRUE(Shows(std::string(kPanel) + "btnCollect"));
        if (shot) Shot(shot);
        TapAndWait(std::string(kPanel) + "btnCollect", 0.3);
        EXPECT_TRUE(Shows(std::string(kPanel) + "btnCollectNext"));
        TapAndWait(std::string(kPanel) + "btnClose", 0.6);
        EXPECT_FALSE(WindowManager::inst().IsShowingExactly("GiftWindow"));
        return Coins() - before;
    }

    DateServer dates;
};

TEST_F(GiftSceneTest, TheGiftBoxOverThreeDaysWithOneMissed) {
    // Before the record nothing of the daily gift shows, and the box closes itself.
    Day(10, 10);
    OpenHub();
    EXPECT_FALSE(Shows(std::string(kBar) + "daily/entry"));
    GiftWindow::inst()->Show();
    harness->Step(2);
    EXPECT_FALSE(WindowManager::inst().IsShowingExactly("GiftWindow"));

    GiftMgr::inst().SetData(R"({"daily_start": "2026-03-01", "daily_end": "2026-03-31"})");
    harness->StepSeconds(1.1);
    EXPECT_TRUE(Shows(std::string(kBar) + "daily/entry/txtGet"));
    EXPECT_FALSE(Shows(std::string(kBar) + "daily/entry/txtTime"));
    Shot("hub_gifts_en.png");

    // The closed box shakes at once and again every 3 seconds until it is opened.
    TapAndWait(std::string(kBar) + "daily/entry/btn", 0.12);
    EXPECT_GT(Tilt(), 1.0f);
    Shot("gift_box_en.png");
    harness->StepSeconds(1.5);
    EXPECT_LT(Tilt(), 0.1f);
    harness->StepSeconds(1.5);
    EXPECT_GT(Tilt(), 1.0f);
    EXPECT_EQ(TextAt(std::string(kPanel) + "txtDate"), "2026-03-10 ~ 2026-03-15");
    // Left unopened, a finger points at the open button; opening takes it away.
    harness->StepSeconds(2.0);
    ZinClickFinger* finger = ZinClickFinger::inst();
    ASSERT_NE(finger, nullptr);
    EXPECT_TRUE(finger->gameObject()->activeInHierarchy());
    TapAndWait(std::string(kBox) + "btnOpen", 1.0);
    EXPECT_FALSE(finger->gameObject()->activeInHierarchy());
    EXPECT_LT(Tilt(), 0.1f);
    EXPECT_EQ(TextAt(std::string(kPanel) + "txtCount"), "x100");
    Shot("gift_open_en.png");
    TapAndWait(std::string(kPanel) + "btnCollect", 0.3);
    EXPECT_EQ(Coins(), 100);
    // The next gift, 30 minutes later, counts down.
    EXPECT_EQ(TextAt(std::string(kPanel) + "txtCount"), "x2");
    EXPECT_EQ(TextAt(std::string(kPanel) + "btnCollectNext/txtTime").substr(0, 5), "00:30");
    harness->StepSeconds(1.4);  // the tip goes
    Shot("gift_countdown_en.png");
    TapAndWait(std::string(kPanel) + "btnClose", 0.6);
    EXPECT_FALSE(WindowManager::inst().IsShowingExactly("GiftWindow"));
    EXPECT_TRUE(Shows(std::string(kBar) + "daily/entry/txtTime"));

    // The next day starts the chain again; the day after is missed; the third offers the first gift again.
    Day(11, 9);
    EXPECT_EQ(CollectFromTheBox(), 100);
    Day(13, 9);
    EXPECT_EQ(CollectFromTheBox(), 100);
    EXPECT_EQ(Coins(), 300);
}

TEST_F(GiftSceneTest, SharingOffersTheChooserAndPaysTwentyDiamondsOnce) {
    OpenHub();
    engine::StandInRecord::Get().Clear();
    const int before = Diamonds();
    ASSERT_TRUE(Shows(std::string(kBar) + "share"));
    TapAndWait(std::string(kBar) + "share/btn", 1.8);
    ASSERT_EQ(engine::StandInRecord::Get().shares.size(), 1u);
    EXPECT_EQ(engine::StandInRecord::Get().shares[0].chooserTitle, "share to:");
    EXPECT_EQ(Diamonds(), before + 20);
    // Taken: the entry hides, and a later share only shares.
    EXPECT_FALSE(Shows(std::string(kBar) + "share"));
    GiftMgr::inst().Share();
    EXPECT_EQ(engine::StandInRecord::Get().shares.size(), 2u);
    EXPECT_EQ(Diamonds(), before + 20);
}

}  // namespace
