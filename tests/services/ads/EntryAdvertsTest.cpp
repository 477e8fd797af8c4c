// The adverts in the running app, reached the way the hub reaches them: the banner of a game window and its
// quit question, interstitials when a game is left, rewarded videos from the unlock question of a
// video-priced game, the app-open advert on resume. Screenshots of the banner under a game, the rewarded
// countdown and the waiting tip in English and Chinese (open them and look).

#include <algorithm>
#include <string>
#include <vector>

#include "core/entry/StartupSteps.h"
#include "core/language/LanguageManager.h"
#include "hub/windows/ExitGameWindow.h"
#include "tests/services/ads/EntryAdsFixture.h"

namespace {

using engine::AdOutcome;

class EntryAdvertsTest : public EntryAdsFixture {
protected:
    // Opens the test game at its first level.
    void OpenGame() {
        TestGameWindow* game = TestGameWindow::inst();
        ASSERT_NE(game, nullptr);
        game->driver.DoShow(0);
        harness->StepSeconds(0.4);
        ASSERT_TRUE(game->isShowing);
        Answer();
    }
    // Leaves the open game through its quit question.
    void LeaveGame() {
        ASSERT_TRUE(Tap(kGameClose));
        harness->StepSeconds(0.3);
        ASSERT_TRUE(ExitGameWindow::inst()->isShowing);
        ASSERT_TRUE(Tap(kQuitLeave));
        harness->StepSeconds(0.4);
        ASSERT_FALSE(TestGameWindow::inst()->isShowing);
    }
};

TEST_F(EntryAdvertsTest, StartUpStartsTheSdkAndLoadsWhatTheSettingsSwitchOn) {
    StartApp();
    const auto& trace = StartupSteps::trace();
    EXPECT_NE(std::find(trace.begin(), trace.end(), "AdsWrap::Init"), trace.end());
    const auto& calls = StandInAds::Calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "pauseOnBackground true");
    EXPECT_EQ(calls[1], "initialize");
    for (const char* kind : {"rewarded.load", "interstitial.load", "appOpen.load"})
        EXPECT_EQ(StandInAds::Count(kind), 1) << kind;
    EXPECT_EQ(StandInAds::Count("banner"), 0);
}

TEST_F(EntryAdvertsTest, AGameShowsTheBannerAtSwitchOneAndItsQuitQuestionRemovesIt) {
    struct Case {
        const char* name;
        AppStart start;
        bool shown;
    };
    // The held list first: once released, the server holds no answer again.
    const Case cases[] = {
        {"before the list", {.listHeld = true}, false},
        {"switch 1", {.bannerSwitch = 1}, true},
        {"switch 0", {.bannerSwitch = 0}, false},
        {"switch 2", {.bannerSwitch = 2}, false},
        {"no-ads", {.bannerSwitch = 1, .noAds = true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart(AsMain());
        StartApp(c.start);
        OpenGame();
        EXPECT_EQ(BannerShows(), c.shown);
        EXPECT_EQ(StandInAds::Count("banner.load"), c.shown ? 1 : 0);
        if (c.shown) Shot("ads_banner_under_game.png");

        ASSERT_TRUE(Tap(kGameClose));
        harness->StepSeconds(0.3);
        ASSERT_TRUE(ExitGameWindow::inst()->isShowing);
        EXPECT_FALSE(BannerShows());
        EXPECT_EQ(StandInAds::Count("banner.hide"), c.shown ? 1 : 0);
        EXPECT_EQ(StandInAds::Count("banner.destroy"), c.shown ? 1 : 0);
        server.Release();
    }
}

TEST_F(EntryAdvertsTest, LeavingGamesShowsAnInterstitialOnlyOnTheThirdAfter80Seconds) {
    StartApp({.bannerSwitch = 1});
    RememberStart();
    int suppressed = 0;
    AdsWrap::OnNoShowInterOrUnForceVideo.Add([&] { ++suppressed; });
    for (double leaveAt : {10.0, 30.0, 50.0}) {
        SCOPED_TRACE(leaveAt);
        OpenGame();
        StepUntilSinceStart(leaveAt);
        LeaveGame();
        Answer();
        EXPECT_EQ(AdvertText(), "");
    }
    EXPECT_EQ(suppressed, 3);
    EXPECT_EQ(StandInAds::Count("interstitial.show"), 0);

    OpenGame();
    StepUntilSinceStart(95.0);
    LeaveGame();
    Answer();
    EXPECT_NE(AdvertText().find("Interstitial"), std::string::npos) << AdvertText();
    EXPECT_EQ(suppressed, 3);
    EXPECT_EQ(AdsWrap::curInterTimes, 0);
    const int loads = StandInAds::Count("interstitial.load");
    ASSERT_TRUE(Tap(kAdvertClose));
    Answer();
    EXPECT_EQ(AdvertText(), "");
    EXPECT_EQ(StandInAds::Count("interstitial.load"), loads + 1);
}

TEST_F(EntryAdvertsTest, AVideoUnlocksAGameOnlyWhenItRanToItsEnd) {
    struct Case {
        const char* name;
        AdOutcome outcome;
        double closeAfter;  // seconds after the video opened; < 0: after its countdown ran out
        bool shows;
        bool waitingTip;
        bool unlocked;
    };
    const Case cases[] = {
        {"watched to the end", AdOutcome::Fill, -1, true, false, true},
        {"closed after 2 s", AdOutcome::Fill, 2, true, false, false},
        {"fails to show (--ads fail)", AdOutcome::FailToShow, -1, false, false, false},
        {"no fill (--ads nofill)", AdOutcome::NoFill, -1, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart(AsMain());
        StartApp({.rewarded = c.outcome});
        BusRecorder bus;
        bus.Listen(OtherGameMgr::UNLOCKGame);
        const int loads = StandInAds::Count("rewarded.load");

        AskToUnlock(kVideoGame);
        AnswerBox(true);
        EXPECT_EQ(OtherGameWrap::cacheAdType, kVideoGame);
        EXPECT_EQ(!AdvertText().empty(), c.shows) << AdvertText();
        const std::vector<std::string> tips = ShownTips();
        EXPECT_EQ(tips, c.waitingTip ? std::vector<std::string>{"The video is loading. Please try again in a moment."}
                                     : std::vector<std::string>{});
        if (c.shows) {
            harness->StepSeconds(2);
            EXPECT_NE(AdvertText().find("Reward in 3 s"), std::string::npos) << AdvertText();
            if (c.unlocked) Shot("ads_rewarded_countdown.png");
            EXPECT_FALSE(Unlocked(kVideoGame)) << "before the end";
            if (c.closeAfter < 0) harness->StepSeconds(3.1);
            ASSERT_TRUE(Tap(kAdvertClose));
            Answer();
            EXPECT_EQ(AdvertText(), "");
        }
        harness->StepSeconds(6);  // nothing more comes
        EXPECT_EQ(Unlocked(kVideoGame), c.unlocked);
        EXPECT_EQ(bus.Take().size(), c.unlocked ? 1u : 0u);
        EXPECT_EQ(OtherGameMgr::inst().IsUnlock(kVideoGame, -1, 1), c.unlocked);
        // A closed video and a missing one each bring a new load; a failed show does not.
        EXPECT_EQ(StandInAds::Count("rewarded.load") - loads, c.outcome == AdOutcome::FailToShow ? 0 : 1);
    }
}

TEST_F(EntryAdvertsTest, TheWaitingTipIsInTheChosenLanguage) {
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
        Restart(AsMain(c.language));
        StartApp({.rewarded = AdOutcome::NoFill});
        ASSERT_EQ(LanguageManager::inst().languageType(), c.type);
        OpenGame();  // something to show the tip over
        AskToUnlock(kVideoGame);
        AnswerBox(true);
        harness->Step(2);
        EXPECT_EQ(ShownTips(), std::vector<std::string>{c.text});
        Shot(std::string("ads_wait_tip_") + c.language + ".png");
        harness->StepSeconds(1.6);
        EXPECT_TRUE(ShownTips().empty());
        EXPECT_FALSE(Unlocked(kVideoGame));
    }
}

TEST_F(EntryAdvertsTest, TheAppOpenAdvertShowsOnResumesButTheStartUpOne) {
    for (bool noAds : {false, true}) {
        SCOPED_TRACE(noAds ? "no-ads" : "adverts on");
        Restart(AsMain());
        StartApp({.noAds = noAds});
        EXPECT_EQ(StandInAds::Count("appOpen.show"), 0);  // the start-up resume

        auto pauseAndResume = [&] {
            harness->engine().SetPaused(true);
            harness->engine().SetPaused(false);
            Answer();
        };
        pauseAndResume();
        EXPECT_EQ(StandInAds::Count("appOpen.show"), noAds ? 0 : 1);
        EXPECT_EQ(AdvertText().find("App-open") != std::string::npos, !noAds) << AdvertText();
        pauseAndResume();  // while it shows
        EXPECT_EQ(StandInAds::Count("appOpen.show"), noAds ? 0 : 1);
        if (!noAds) {
            ASSERT_TRUE(Tap(kAdvertClose));
            Answer();
            EXPECT_EQ(AdvertText(), "");
            EXPECT_EQ(StandInAds::Count("appOpen.load"), 2);
        }
    }
}

}  // namespace
