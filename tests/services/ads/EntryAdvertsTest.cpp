// The real entry starting the adverts: the settings object placed, the SDK started, the remote list's
// fallback letting the banner show; the rewarded countdown and the waiting tip as the user sees them.

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/BramblyEntry.h"
#include "app/EntrySettings.h"
#include "core/entry/StartupSteps.h"
#include "core/language/LanguageManager.h"
#include "engine/gui/Text.h"
#include "engine/platform/StandInOverlay.h"
#include "engine/testing/Screenshots.h"
#include "engine/testing/UiDriver.h"
#include "tests/core/web/WebTestServer.h"
#include "tests/services/ads/AdsFixture.h"
#include "ui/message/MessageTip.h"

namespace {

class EntryAdvertsTest : public AdsFixture {
protected:
    // A landscape phone with the app's entry, the remote list refused (its fallback switches everything on).
    void StartApp(const std::string& language = "en", engine::AdOutcome rewarded = engine::AdOutcome::Fill) {
        Fresh({.width = 960, .height = 540, .language = language});
        engine::AdsSdk::SetOutcome(engine::AdKind::Rewarded, rewarded);
        NetParamsExtends::inst().serverUrl = WebTestServer::RefusedUrl("/");
        engine::GameObject* go = engine::GameObject::Create("BramblyEntry");
        go->SetActive(false);
        EntrySettings::Load().ApplyTo(*go->AddComponent<BramblyEntry>());
        go->SetActive(true);
        bool answered = false;
        NetParamsExtends::inst().OnGetWebBack.Add([&](bool) { answered = true; });
        ASSERT_TRUE(StepUntilAnswered(*harness, [&] { return answered; }));
        NetParamsExtends::inst().OnGetWebBack.Clear();
        Answer();
        Answer();
    }

    void Shot(const std::string& name) {
        auto file = engine::testing::ScreenshotDir() / name;
        ASSERT_TRUE(engine::testing::UiDriver(*harness).Screenshot(file));
        std::printf("screenshot: %s\n", file.c_str());
    }

    // The text of the tip on screen, or "" when none shows.
    std::string TipText() const {
        for (const auto& root : harness->scene().roots())
            for (MessageTip* tip : root->GetComponentsInChildren<MessageTip>(false))
                if (tip->txt) return tip->txt->text();
        return {};
    }
};

TEST_F(EntryAdvertsTest, StartUpStartsTheAdvertsAndTheBannerShows) {
    StartApp();
    const auto& trace = StartupSteps::trace();
    EXPECT_NE(std::find(trace.begin(), trace.end(), "AdsWrap::Init"), trace.end());
    ASSERT_GE(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0], "pauseOnBackground true");
    EXPECT_EQ(Calls()[1], "initialize");
    EXPECT_EQ(Count("rewarded.load"), 1);
    EXPECT_EQ(Count("interstitial.load"), 1);
    EXPECT_EQ(Count("appOpen.load"), 1);
    EXPECT_EQ(Count("appOpen.show"), 0);  // not on the start-up resume

    AdsWrap::ShowBanner();
    Answer();
    ASSERT_NE(engine::StandInOverlay::instance(), nullptr);
    EXPECT_TRUE(engine::StandInOverlay::instance()->showsBanner());
    Shot("ads_banner.png");
    AdsWrap::HideBanner();
    harness->Step();
    EXPECT_FALSE(engine::StandInOverlay::instance()->showsBanner());

    harness->engine().SetPaused(true);
    harness->engine().SetPaused(false);
    Answer();
    EXPECT_TRUE(engine::StandInOverlay::instance()->showsAdvert());
    EXPECT_NE(engine::StandInOverlay::instance()->advertText().find("App-open"), std::string::npos);
}

TEST_F(EntryAdvertsTest, TheRewardedCountdownShowsOverTheApp) {
    StartApp();
    int rewards = 0;
    AdsWrap::OnLookVideo.Add([&](int) { ++rewards; });
    AdsWrap::ShowVideoWhenUnFillReload(6, "ADS_UNLOCK_GAME");
    Answer();
    harness->StepSeconds(2);
    EXPECT_NE(engine::StandInOverlay::instance()->advertText().find("Reward in 3 s"), std::string::npos);
    Shot("ads_rewarded_countdown.png");
    harness->StepSeconds(3.1);
    EXPECT_EQ(rewards, 1);
}

TEST_F(EntryAdvertsTest, NoVideoReadyShowsTheWaitingTipAndLoadsAnother) {
    struct Case {
        const char* language;
        LanguageType type;
        const char* text;
    };
    const Case cases[] = {
        {"en", LanguageType::EN, "The video is loading. Please try again in a moment."},
        {"zh-CN", LanguageType::CN, "广告视频加载中，请稍候再试"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        StartApp(c.language, engine::AdOutcome::NoFill);
        ASSERT_EQ(LanguageManager::inst().languageType(), c.type);
        int rewards = 0;
        AdsWrap::OnLookVideo.Add([&](int) { ++rewards; });
        EXPECT_EQ(Count("rewarded.load"), 1);
        AdsWrap::ShowVideoWhenUnFillReload(6, "ADS_UNLOCK_GAME");
        harness->Step(2);
        EXPECT_EQ(TipText(), c.text);
        EXPECT_EQ(Count("rewarded.load"), 2);
        Shot(std::string("ads_wait_tip_") + c.language + ".png");
        harness->StepSeconds(1.6);
        EXPECT_EQ(TipText(), "");
        EXPECT_EQ(rewards, 0);
    }
}

}  // namespace
