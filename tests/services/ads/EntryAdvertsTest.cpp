// The adverts in the running app, reached where a child reaches them from the home screen: the banner under
// the picture puzzle, interstitials when the puzzle is left, rewarded videos from the unlock question of a
// video-priced game in the hub, the app-open advert on resume. Screenshots of the banner under the puzzle,
// the rewarded countdown and the waiting tip in English and Chinese (open them and look).

#include <algorithm>
#include <string>
#include <vector>

#include "core/entry/StartupSteps.h"
#include "core/language/LanguageManager.h"
#include "tests/services/ads/EntryAdsFixture.h"

namespace {

using engine::AdOutcome;

using EntryAdvertsTest = EntryAdsFixture;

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

TEST_F(EntryAdvertsTest, ThePuzzleShowsTheBannerAtSwitchOneAndItsExitRemovesIt) {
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
        EXPECT_FALSE(BannerShows()) << "on the home screen";
        OpenPuzzle();
        EXPECT_EQ(BannerShows(), c.shown);
        EXPECT_EQ(StandInAds::Count("banner.load"), c.shown ? 1 : 0);
        if (c.shown) Shot("ads_banner_under_puzzle.png");

        LeavePuzzle();
        EXPECT_FALSE(BannerShows());
        EXPECT_EQ(StandInAds::Count("banner.hide"), c.shown ? 1 : 0);
        EXPECT_EQ(StandInAds::Count("banner.destroy"), c.shown ? 1 : 0);
        server.Release();
    }
}

TEST_F(EntryAdvertsTest, LeavingThePuzzleShowsAnInterstitialOnlyOnTheThirdAfter80Seconds) {
    StartApp({.bannerSwitch = 1});
    RememberStart();
    int suppressed = 0;
    AdsWrap::OnNoShowInterOrUnForceVideo.Add([&] { ++suppressed; });
    // Each puzzle opened a moment before it is left (an idle one animates its hint, which costs frame time).
    auto playAndLeaveAt = [&](double seconds) {
        StepUntilSinceStart(seconds - 1.0);
        OpenPuzzle();
        StepUntilSinceStart(seconds);
        LeavePuzzle();
    };
    for (double leaveAt : {10.0, 30.0, 50.0}) {
        SCOPED_TRACE(leaveAt);
        playAndLeaveAt(leaveAt);
        EXPECT_EQ(AdvertText(), "");
    }
    EXPECT_EQ(suppressed, 3);
    EXPECT_EQ(AdsWrap::curInterTimes, 3);
    EXPECT_EQ(StandInAds::Count("interstitial.show"), 0);

    playAndLeaveAt(95.0);
    EXPECT_NE(AdvertText().find("Interstitial"), std::string::npos) << AdvertText();
    EXPECT_EQ(StandInAds::Count("interstitial.show"), 1);
    EXPECT_EQ(suppressed, 3);
    EXPECT_EQ(AdsWrap::curInterTimes, 0);
    const int loads = StandInAds::Count("interstitial.load");
    ASSERT_TRUE(Tap(kAdvertClose));
    Answer();
    EXPECT_EQ(AdvertText(), "");
    EXPECT_EQ(StandInAds::Count("interstitial.load"), loads + 1);
    // The count restarted: the next exit is suppressed again.
    OpenPuzzle();
    LeavePuzzle();
    EXPECT_EQ(suppressed, 4);
    EXPECT_EQ(AdvertText(), "");
}

TEST_F(EntryAdvertsTest, AVideoUnlocksAGameOnlyWhenItRanToItsEnd) {
    struct Case {
        const char* name;
        AdOutcome outcome;
        bool closedEarly;  // after 2 of its 5 s
        bool shows;
        bool waitingTip;
        bool unlocked;
    };
    const Case cases[] = {
        {"watched to the end", AdOutcome::Fill, false, true, false, true},
        {"closed after 2 s", AdOutcome::Fill, true, true, false, false},
        {"fails to show (--ads fail)", AdOutcome::FailToShow, false, false, false, false},
        {"no fill (--ads nofill)", AdOutcome::NoFill, false, false, true, false},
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
        EXPECT_EQ(OpenBoxes(), 0);
        EXPECT_EQ(!AdvertText().empty(), c.shows) << AdvertText();
        const std::vector<std::string> tips = ShownTips();
        EXPECT_EQ(tips, c.waitingTip ? std::vector<std::string>{"The video is loading. Please try again in a moment."}
                                     : std::vector<std::string>{});
        if (c.shows) {
            harness->StepSeconds(2);
            EXPECT_NE(AdvertText().find("Reward in 3 s"), std::string::npos) << AdvertText();
            if (c.unlocked) Shot("ads_rewarded_countdown.png");
            EXPECT_FALSE(Unlocked(kVideoGame)) << "before the end";
            if (!c.closedEarly) harness->StepSeconds(3.1);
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

// Children mode (off in this app): a parent is asked before the video; only yes shows it.
TEST_F(EntryAdvertsTest, ChildrenModeAsksForAParentBeforeTheVideo) {
    for (bool parentSaysYes : {true, false}) {
        SCOPED_TRACE(parentSaysYes ? "yes" : "no");
        Restart(AsMain());
        StartApp();
        AdsWrap::isChidren = true;
        AskToUnlock(kVideoGame);
        AnswerBox(true);
        EXPECT_EQ(TopBoxText(), "Is a parent here to watch this video advert with you?");
        EXPECT_EQ(StandInAds::Count("rewarded.show"), 0) << "before the parent answered";
        AnswerBox(parentSaysYes);
        EXPECT_EQ(OpenBoxes(), 0);
        EXPECT_EQ(StandInAds::Count("rewarded.show"), parentSaysYes ? 1 : 0);
        harness->StepSeconds(5.5);
        EXPECT_EQ(Unlocked(kVideoGame), parentSaysYes);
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
        AskToUnlock(kVideoGame);
        AnswerBox(true);
        EXPECT_EQ(ShownTips(), std::vector<std::string>{c.text});
        Shot(std::string("ads_wait_tip_") + c.language + ".png");
        harness->StepSeconds(1.6);
        EXPECT_TRUE(ShownTips().empty());
        EXPECT_FALSE(Unlocked(kVideoGame));
    }
}

TEST_F(EntryAdvertsTest, TheAppOpenAdvertShowsOnEveryResumeButTheStartUpOne) {
    for (bool noAds : {false, true}) {
        SCOPED_TRACE(noAds ? "no-ads" : "adverts on");
        Restart(AsMain());
        StartApp({.noAds = noAds});
        EXPECT_EQ(StandInAds::Count("appOpen.show"), 0);  // the start-up resume
        OpenPuzzle();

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
        if (noAds) continue;
        ASSERT_TRUE(Tap(kAdvertClose));
        Answer();
        EXPECT_EQ(AdvertText(), "");
        EXPECT_EQ(StandInAds::Count("appOpen.load"), 2);
        // The next resume shows the advert loaded after the close.
        Answer();
        pauseAndResume();
        EXPECT_EQ(StandInAds::Count("appOpen.show"), 2);
        EXPECT_EQ(WindowManager::inst().topWindow(), GamePanel::inst()) << "the puzzle stays under it";
    }
}

}  // namespace
