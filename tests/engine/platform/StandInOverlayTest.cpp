/*
 * Checks the on-screen overlay that stands in for adverts, purchase prompts and banners. The tests
 * start an advert, a purchase or a banner through its own interface, step frames so the overlay
 * appears, and then read its texts, sample pixels from the display and tap its buttons by path. A
 * tap has to travel back as the event the app would get, which the log records.
 */
#include "engine/platform/StandInOverlay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/BannerAd.h"
#include "engine/platform/PurchaseBridge.h"
#include "engine/platform/RewardedAd.h"
#include "engine/render/Display.h"
#include "engine/testing/Harness.h"
#include "engine/testing/Screenshots.h"
#include "engine/testing/UiDriver.h"

using namespace engine;

namespace {

class StandInOverlayTest : public ::testing::Test {
protected:
    // The size is fixed because the banner test divides by a height of 960.
    engine::testing::HarnessOptions Portrait() {
        engine::testing::HarnessOptions o;
        o.width = 540;
        o.height = 960;
        return o;
    }
    // Takes fractions of the display with y counted from the bottom: on 540 by 960, (0.5, 0.15) is
    // pixel (270, 144). Fractions must stay below 1, or the pixel lies outside.
    Color32 PixelAt(float fx, float fy) {
        Display* d = Display::current();
        auto px = d->ReadPixels(static_cast<int>(fx * d->width()), static_cast<int>(fy * d->height()), 1, 1);
        return px.at(0);
    }

    // The harness is declared before the driver, which is built from it.
    engine::testing::Harness harness{Portrait()};
    engine::testing::UiDriver ui{harness};
    std::vector<std::string> log;
};

TEST_F(StandInOverlayTest, RewardedVideoShowsAMarkedTestAdvertWithCountdownAndClose) {
    ASSERT_TRUE(Display::current());
    std::shared_ptr<RewardedAd> video;
    RewardedAd::Load("unit", [&](auto ad, auto) { video = ad; });
    harness.Step(10);
    // Loading alone must not create the overlay; it appears only after Show.
    EXPECT_EQ(StandInOverlay::instance(), nullptr);  // nothing to show yet
    video->closed.Add([&] { log.push_back("closed"); });
    video->Show([&](const AdReward&) { log.push_back("reward"); });
    harness.Step(10);
    // The same pointer is used after the advert closes: the overlay object stays and merely stops
    // showing it.
    auto* overlay = StandInOverlay::instance();
    ASSERT_TRUE(overlay && overlay->showsAdvert());
    EXPECT_EQ(overlay->advertText(), "Test advert\nRewarded video\nReward in 5 s");
    EXPECT_TRUE(ui.Screenshot(engine::testing::ScreenshotDir() / "stand-in-rewarded-video.png"));
    Color32 page = PixelAt(0.5f, 0.15f);
    EXPECT_LT(page.r, 60);  // the advert's dark page covers the app
    EXPECT_GT(page.b, page.r);

    // Two seconds of stepping take the countdown from 5 to 3, so the close below comes before the
    // reward is due.
    harness.StepSeconds(2.0);
    EXPECT_EQ(overlay->advertText(), "Test advert\nRewarded video\nReward in 3 s");
    EXPECT_TRUE(ui.Tap("StandInOverlay/advert/btnClose"));
    harness.Step(10);
    EXPECT_FALSE(overlay->showsAdvert());
    EXPECT_EQ(log, (std::vector<std::string>{"closed"}));  // closed early: no reward
}

TEST_F(StandInOverlayTest, PurchaseConfirmationAnswersWithItsButtons) {
    PurchaseBridge::SetProducts({{"no_ad", "$1.99", false}, {"gems", "$0.99", true}});
    PurchaseBridge::Initialize({}, {});
    // These handlers capture the fixture, so both signals are cleared at the end of the test.
    PurchaseBridge::purchased().Add([&](std::string id, std::string) { log.push_back("purchased " + id); });
    PurchaseBridge::cancelled().Add([&](std::string id) { log.push_back("cancelled " + id); });
    harness.Step(10);
    PurchaseBridge::Buy("no_ad");
    harness.Step(2);
    auto* overlay = StandInOverlay::instance();
    ASSERT_TRUE(overlay && overlay->showsPurchase());
    EXPECT_EQ(overlay->purchaseText(), "Test purchase:\nno_ad $1.99");
    EXPECT_TRUE(ui.Screenshot(engine::testing::ScreenshotDir() / "stand-in-purchase.png"));
    EXPECT_TRUE(ui.Tap("StandInOverlay/purchase/box/btnBuy"));
    harness.Step(10);
    // A second purchase reuses the overlay, now answered by the other button; the log shows that
    // each button settles the request on screen.
    PurchaseBridge::Buy("gems");
    harness.Step(2);
    EXPECT_TRUE(ui.Tap("StandInOverlay/purchase/box/btnCancel"));
    harness.Step(10);
    EXPECT_FALSE(overlay->showsPurchase());
    EXPECT_EQ(log, (std::vector<std::string>{"purchased no_ad", "cancelled gems"}));
    PurchaseBridge::purchased().Clear();
    PurchaseBridge::cancelled().Clear();
}

TEST_F(StandInOverlayTest, LoadedBannerSitsAtTheBottomUntilHidden) {
    BannerAd banner("unit", AdSize::AnchoredAdaptiveFullWidth(), AdPosition::Bottom);
    banner.Load();
    harness.Step(10);
    auto* overlay = StandInOverlay::instance();
    ASSERT_TRUE(overlay && overlay->showsBanner());
    // The banner's height as a share of the screen gives two sample points: half a share up is the
    // middle of the banner, one and a half shares is just as far above its top edge. A banner 96
    // high would give 0.1, sampled at 0.05 and 0.15.
    float bannerShare = static_cast<float>(banner.size().height) / 960.0f;
    Color32 strip = PixelAt(0.02f, bannerShare * 0.5f);
    EXPECT_GT(strip.r, 200);
    Color32 above = PixelAt(0.02f, bannerShare * 1.5f);
    EXPECT_LT(above.r, 200);
    banner.Hide();
    harness.Step(2);
    EXPECT_FALSE(overlay->showsBanner());
}

}  // namespace
