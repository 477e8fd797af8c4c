// The AdMob manager's own rules on the stand-in: failed loads reported and not retried, the app-open advert
// on resume (never on the start-up one), its two reloads after failing to show, the settings object.

#include <filesystem>
#include <string>

#include "core/assets/AssetsManager.h"
#include "core/data/UtilsTableData.h"
#include "engine/platform/FullScreenAd.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempDir.h"
#include "services/ads/AdmobAdsManager.h"
#include "tests/services/ads/AdsFixture.h"

namespace {

// Runs the AdMob manager against an SDK that records its calls, then counts loads and shows.
// Outcomes and switches are set before Start, because starting already loads adverts, and Answer
// gives the SDK time to reply before anything is counted. The app-open advert is driven by pausing
// and resuming the engine. The last test leaves the manager's own rules and checks how the router
// above it picks a network.
class AdmobAdsManagerTest : public AdsFixture {
protected:
    // No frame passes between the two calls, so the effects of the resume appear only once the
    // caller lets the SDK answer.
    void PauseAndResume() {
        harness->engine().SetPaused(true);
        harness->engine().SetPaused(false);
    }
    // An advert that was requested but has not opened yet does not count, nor does an open one of
    // another kind.
    static bool OpenAdvertShows() {
        auto ad = engine::AdsSdk::showing();
        return ad && ad->isOpen() && ad->kind() == engine::AdKind::AppOpen;
    }
};

TEST_F(AdmobAdsManagerTest, FailedLoadsAreReportedOnceAndNotRetried) {
    for (const char* mode : {"nofill", "fail"}) {
        SCOPED_TRACE(mode);
        // Starts each mode from a clean state; the counts below would otherwise include the
        // previous round.
        Fresh({});
        ASSERT_TRUE(engine::AdsSdk::SetMode(mode));
        SetSwitches(1, 1, 1);
        int loaded = 0, failed = 0;
        AdsWrap::OnShowBanner = [&] { ++loaded; };
        AdsWrap::OnShowBannerFail = [&] { ++failed; };
        Start();
        AdsWrap::ShowBanner();
        Answer();
        EXPECT_EQ(failed, 1);
        // Gives a retry time to happen; the single loads counted below show that none did.
        harness->StepSeconds(2);
        EXPECT_EQ(failed, 1);
        EXPECT_EQ(loaded, 0);
        EXPECT_EQ(Count("banner.load"), 1);
        EXPECT_EQ(Count("interstitial.load"), 1);
        EXPECT_EQ(Count("rewarded.load"), 1);
        EXPECT_EQ(Count("appOpen.load"), 1);
    }
}

TEST_F(AdmobAdsManagerTest, TheAppOpenAdvertShowsOnResumesButTheFirst) {
    SetSwitches(1, 1, 1);
    Start();  // its frames carried the start-up resume
    // The advert is loaded at this point, so the zero shows come from skipping the start-up resume
    // and not from having nothing to show.
    ASSERT_TRUE(AdmobAdsManager::inst()->IsAdAvailable());
    EXPECT_EQ(Count("appOpen.show"), 0);

    PauseAndResume();
    Answer();
    EXPECT_TRUE(OpenAdvertShows());
    PauseAndResume();  // while it shows
    Answer();
    EXPECT_EQ(Count("appOpen.show"), 1);

    ASSERT_TRUE(engine::AdsSdk::PressClose());
    Answer();
    // One load at start and one more on closing: each shown advert is replaced as soon as it is
    // closed.
    EXPECT_EQ(Count("appOpen.load"), 2);
    // Lets the replacement arrive, as the next resume can only show an advert that has loaded.
    Answer();
    PauseAndResume();
    Answer();
    EXPECT_EQ(Count("appOpen.show"), 2);
    ASSERT_TRUE(engine::AdsSdk::PressClose());
    Answer();
    Answer();

    // The second replacement has had its time to load, so the flag alone is what keeps the next
    // resume from showing it.
    UtilsTableData::SaveBool(AdsWrap::kNoAdsKey, true);
    PauseAndResume();
    Answer();
    EXPECT_EQ(Count("appOpen.show"), 2);
}

TEST_F(AdmobAdsManagerTest, ShowOpenNeedsOneLoadedAndNoneShowing) {
    struct Case {
        const char* name;
        engine::AdOutcome outcome;
        bool noAds;
        int secondRequestAfterFrames;  // < 0: none
        int shows;
    };
    const Case cases[] = {
        {"loaded", engine::AdOutcome::Fill, false, -1, 1},
        {"none loaded", engine::AdOutcome::NoFill, false, -1, 0},
        {"no-ads", engine::AdOutcome::Fill, true, -1, 0},
        {"again before it opened", engine::AdOutcome::Fill, false, 0, 1},
        {"again while it shows", engine::AdOutcome::Fill, false, 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh({});
        // Has to precede Start, which makes the load this outcome applies to.
        engine::AdsSdk::SetOutcome(engine::AdKind::AppOpen, c.outcome);
        if (c.noAds) UtilsTableData::SaveBool(AdsWrap::kNoAdsKey, true);
        Start();
        AdsWrap::ShowOpen();
        // Zero frames repeats the request before the first advert has opened, ten frames while it
        // is on screen; a negative number makes no second request. In both repeated cases one show
        // is expected.
        if (c.secondRequestAfterFrames >= 0) {
            harness->Step(c.secondRequestAfterFrames);
            AdsWrap::ShowOpen();
        }
        Answer();
        EXPECT_EQ(Count("appOpen.show"), c.shows);
        EXPECT_EQ(OpenAdvertShows(), c.shows == 1);
    }
}

TEST_F(AdmobAdsManagerTest, AnAppOpenAdvertFailingToShowReloadsTwiceThenStops) {
    engine::AdsSdk::SetOutcome(engine::AdKind::AppOpen, engine::AdOutcome::FailToShow);
    Start();
    // Start makes load 1. Resume 1 shows, fails and reloads (2 loads), resume 2 does the same (3
    // loads), resume 3 fails without a reload, and resume 4 finds nothing to show, so shows stay
    // at 3.
    const int expectedLoads[] = {2, 3, 3, 3};
    const int expectedShows[] = {1, 2, 3, 3};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("resume " + std::to_string(i + 1));
        PauseAndResume();
        Answer();
        // The first wait delivers the failed show, the second the reload that may follow it.
        Answer();
        EXPECT_EQ(Count("appOpen.show"), expectedShows[i]);
        EXPECT_EQ(Count("appOpen.load"), expectedLoads[i]);
        EXPECT_FALSE(OpenAdvertShows());
    }
}

TEST_F(AdmobAdsManagerTest, TheSettingsLayoutDecidesWhatLoadsAndStaysAcrossSceneLoads) {
    auto* packaged = AssetsManager::inst().Load<AdmobAdsHelper>(AdmobAdsHelper::kLayoutPath);
    ASSERT_NE(packaged, nullptr);
    EXPECT_TRUE(packaged->hasReward);
    EXPECT_TRUE(packaged->hasInterAd);
    EXPECT_TRUE(packaged->hasOpenAd);
    EXPECT_FALSE(packaged->hasNativeAd);

    AdmobAdsHelper::PlaceInScene();
    // Placing the object again must not add a second one; the count of scene roots below expects
    // exactly one.
    AdmobAdsHelper::PlaceInScene();
    Start();
    int placed = 0;
    for (const auto& root : harness->scene().roots()) placed += root->GetComponent<AdmobAdsHelper>() ? 1 : 0;
    EXPECT_EQ(placed, 1);
    // Each kind from its Android identifier; the banner only on request.
    for (const std::string& load : {"interstitial.load " + packaged->InterIdAnd,
                                    "rewarded.load " + packaged->videoIdAnd, "appOpen.load " + packaged->openIdAnd})
        EXPECT_EQ(Count(load), 1) << load;
    EXPECT_EQ(Count("banner"), 0);

    harness->scene().LoadFresh();
    harness->Step();
    // The object in use is the one placed in the scene, not the packaged layout it was made from,
    // and it has to outlive the scene it was placed in.
    ASSERT_NE(AdmobAdsHelper::inst(), packaged);
    EXPECT_TRUE(AdmobAdsHelper::inst()->gameObject()->inScene());
    // The advert loaded before the scene change still shows, so the manager keeps working across
    // it.
    PauseAndResume();
    Answer();
    EXPECT_EQ(Count("appOpen.show"), 1);
}

TEST_F(AdmobAdsManagerTest, WithoutTheSettingsObjectNothingStarts) {
    engine::testing::TempDir empty;
    std::filesystem::path root = engine::Resources::root();
    // An empty folder as root leaves the settings layout impossible to find. The real root is put
    // back before the checks.
    engine::Resources::SetRoot(empty.path());
    engine::testing::LogCapture log;
    SetSwitches(1, 1, 1);
    Start();
    // Brings the interstitial's game count and waiting time up to their limits, so that neither is
    // the reason it does not show.
    AdsWrap::curInterTimes = AdsWrap::ShowInterPerGameTimes;
    AtSecondsSinceLastShow(AdsWrap::ShowInterPerSec);
    AdsWrap::ShowBanner();
    AdsWrap::ShowIntersAds();
    AdsWrap::ShowVideoWhenUnFillReload(6, "ADS_UNLOCK_GAME");
    AdsWrap::ShowOpen();
    PauseAndResume();
    Answer();
    engine::Resources::SetRoot(root);

    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Calls().empty()) << Calls().front();
    int missing = 0;
    for (const auto& e : log.errors()) missing += e == "找不到广告对象" ? 1 : 0;
    // The missing object is reported once, however many requests follow.
    EXPECT_EQ(missing, 1);
}

// The router: children and test modes stick once passed true; a typed request switches network for one call.
TEST_F(AdmobAdsManagerTest, TheRouterKeepsItsFlagsAndRestoresItsNetwork) {
    Start();
    AdsManager& router = AdsManager::inst();
    const auto other = static_cast<AdsManager::AdsType>(1);
    router.Init(other, true, false);
    router.Init(other, false, true);  // already initialised: nothing
    EXPECT_TRUE(router.isChildren);
    EXPECT_FALSE(router.isTest);
    // A different network is initialised, so the flags are looked at again: children stays true
    // although false is passed, and test turns true.
    router.Init(static_cast<AdsManager::AdsType>(2), false, true);
    EXPECT_TRUE(router.isChildren);
    EXPECT_TRUE(router.isTest);

    router.ShowBanner();  // the current network is not AdMob
    EXPECT_EQ(Count("banner.create"), 0);
    router.ShowBanner(AdsManager::Admob);
    EXPECT_EQ(Count("banner.create"), 1);
    // The typed request reached AdMob, yet the current network is still the 2 from the last Init.
    EXPECT_EQ(router.adsTyp, 2);
    EXPECT_TRUE(router.ShowVedio(6, "", other));  // no such network: reported shown
    EXPECT_FALSE(router.IsReadyVideo("", other));
}

}  // namespace
