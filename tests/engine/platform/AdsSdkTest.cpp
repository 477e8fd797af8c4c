/*
 * Plays test adverts through load, show, reward and close on virtual frames and checks the order
 * of the events they report. Loads answer through a callback on a later frame; handlers are then
 * attached to the advert before it is shown, and their lines build a log that is compared as a
 * whole. Outcomes can be queued, set by mode or fill rate, or chosen on the command line. That
 * state and the record of calls are static and shared by every kind of advert.
 */
#include "engine/platform/AdsSdk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/AppOpenAd.h"
#include "engine/platform/BannerAd.h"
#include "engine/platform/InterstitialAd.h"
#include "engine/platform/RewardedAd.h"
#include "engine/platform/StandInRecord.h"
#include "engine/runtime/CommandLine.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

class AdsSdkTest : public ::testing::Test {
protected:
    // The record is one shared object, so calls left by an earlier test would upset the counts.
    void SetUp() override { StandInRecord::Get().Clear(); }

    // Loads a rewarded video and logs every event of it; the video, once loaded, is kept in `video`.
    void LoadRewarded() {
        // The error is handled first and returns early, so the advert is touched only after a
        // successful load. Because the handlers are added inside the callback, they are in place
        // before a test can show the video.
        RewardedAd::Load("unit-video", [this](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
            if (error) {
                log.push_back("load failed " + std::to_string(error->code));
                return;
            }
            log.push_back("loaded");
            video = ad;
            ad->opened.Add([this] { log.push_back("opened"); });
            ad->closed.Add([this] { log.push_back("closed"); });
            ad->failedToShow.Add([this](AdError e) { log.push_back("failed to show " + e.message); });
        });
    }
    // Needs a video from an earlier successful load; after a failed first load the pointer is
    // still null.
    void ShowRewarded() {
        video->Show([this](const AdReward& r) { log.push_back("reward " + r.type); });
    }

    engine::testing::Harness harness;
    std::vector<std::string> log;
    std::shared_ptr<RewardedAd> video;
};

TEST_F(AdsSdkTest, InitializeListsAdapterStatesOnALaterFrame) {
    std::vector<AdapterStatus> states;
    AdsSdk::Initialize([&](const std::vector<AdapterStatus>& s) { states = s; });
    // The answer must not arrive inside the Initialize call.
    EXPECT_TRUE(states.empty());
    harness.Step(AdsSdk::kRewardedSeconds > 0 ? 10 : 0);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_TRUE(states[0].ready);
    EXPECT_TRUE(AdsSdk::isInitialized());
}

TEST_F(AdsSdkTest, RewardedVideoWatchedToTheEndEarnsItsRewardThenCloses) {
    LoadRewarded();
    harness.Step(10);
    ASSERT_TRUE(video && video->CanShow());
    ShowRewarded();
    // The video is spent as soon as Show is called, before any frame has opened it.
    EXPECT_FALSE(video->CanShow());
    harness.Step(10);
    EXPECT_EQ(AdsSdk::showing(), video);
    // Four of the ten frames are expected to count as playing time; the tolerance of 0.02 s is
    // slightly more than one frame of 1/60 s.
    EXPECT_NEAR(video->secondsLeft(), AdsSdk::kRewardedSeconds - 4.0f / 60.0f, 0.02f);
    harness.StepSeconds(AdsSdk::kRewardedSeconds);
    EXPECT_TRUE(video->rewardEarned());
    // Reaching the end earns the reward but does not close the video: closing still takes a press,
    // so "closed" comes last.
    EXPECT_TRUE(AdsSdk::PressClose());
    harness.Step(10);
    EXPECT_EQ(log, (std::vector<std::string>{"loaded", "opened", "reward coins", "closed"}));
    EXPECT_EQ(AdsSdk::showing(), nullptr);
}

TEST_F(AdsSdkTest, RewardedVideoClosedEarlyGrantsNothing) {
    LoadRewarded();
    harness.Step(10);
    ShowRewarded();
    harness.StepSeconds(2.0);
    EXPECT_TRUE(AdsSdk::PressClose());
    // Waits out the full length after the early close, to show that no reward turns up late. With
    // nothing on screen, PressClose then returns false.
    harness.StepSeconds(AdsSdk::kRewardedSeconds);
    EXPECT_EQ(log, (std::vector<std::string>{"loaded", "opened", "closed"}));
    EXPECT_FALSE(AdsSdk::PressClose());
}

TEST_F(AdsSdkTest, ScriptedOutcomesGiveNoFillAndFailureToShow) {
    // Each load takes one outcome from the front of the queue: the first load gets no fill, while
    // the second loads normally and fails once shown.
    AdsSdk::QueueOutcome(AdKind::Rewarded, AdOutcome::NoFill);
    AdsSdk::QueueOutcome(AdKind::Rewarded, AdOutcome::FailToShow);
    LoadRewarded();
    harness.Step(10);
    LoadRewarded();
    harness.Step(10);
    ShowRewarded();
    harness.Step(10);
    // The queue is used up: the kind's own outcome (fill) applies again.
    LoadRewarded();
    harness.Step(10);
    EXPECT_EQ(log, (std::vector<std::string>{"load failed 3", "loaded", "failed to show Test advert failed to show (injected).",
                                             "loaded"}));
    EXPECT_EQ(AdsSdk::showing(), nullptr);

    // A shown advert cannot be shown twice.
    log.clear();
    // Uses the video from the third load. It is never closed here, so the second show is refused
    // through failedToShow, without a second "opened".
    ShowRewarded();
    harness.Step(10);
    ShowRewarded();
    harness.Step(10);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "opened");
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(log[1].rfind("failed to show", 0), 0u);
}

TEST_F(AdsSdkTest, ModeAndFillRateApplyToEveryKind) {
    EXPECT_FALSE(AdsSdk::SetMode("sometimes"));
    EXPECT_TRUE(AdsSdk::SetMode("nofill"));
    int failures = 0;
    // The generic lambda lets one form of callback serve adverts of different types; a set error
    // counts as one failure.
    InterstitialAd::Load("i", [&](auto ad, auto error) { failures += error ? 1 : 0; });
    AppOpenAd::Load("o", [&](auto ad, auto error) { failures += error ? 1 : 0; });
    BannerAd banner("b", AdSize::AnchoredAdaptiveFullWidth(), AdPosition::Bottom);
    // A banner reports through events instead of a load callback, so the handler has to be added
    // before Load.
    banner.failedToLoad.Add([&](AdError e) { failures += e.code == AdError::kNoFill; });
    banner.Load();
    harness.Step(10);
    EXPECT_EQ(failures, 3);

    AdsSdk::SetMode("fill");
    AdsSdk::SetFillRate(0.5);
    int filled = 0, loads = 200;
    for (int i = 0; i < loads; ++i) InterstitialAd::Load("i", [&](auto ad, auto error) { filled += ad ? 1 : 0; });
    harness.Step(10);
    // Half of 200 loads is 100. With independent draws the standard deviation is about 7, so a
    // correct rate lands outside 70 to 130 only very rarely.
    EXPECT_GT(filled, 70);
    EXPECT_LT(filled, 130);
}

TEST(AdsSdkOption, CommandLineChoosesTheOutcome) {
    EngineOptions options;
    CommandLine line(options);
    AdsSdk::AddCommandLineOption(line);
    const char* good[] = {"brambly", "--ads", "fail"};
    ASSERT_TRUE(line.Parse(3, good));
    EXPECT_EQ(AdsSdk::TakeOutcome(AdKind::Interstitial), AdOutcome::FailToShow);
    const char* bad[] = {"brambly", "--ads", "often"};
    EXPECT_FALSE(line.Parse(3, bad));
    // The option changed static state, so it is undone here; the next line shows that the default
    // outcome is back.
    AdsSdk::Reset();
    EXPECT_EQ(AdsSdk::TakeOutcome(AdKind::Interstitial), AdOutcome::Fill);
}

TEST_F(AdsSdkTest, InterstitialAndAppOpenReportTheirEvents) {
    std::shared_ptr<InterstitialAd> inter;
    InterstitialAd::Load("unit-inter", [&](auto ad, auto) { inter = ad; });
    std::shared_ptr<AppOpenAd> open;
    AppOpenAd::Load("unit-open", [&](auto ad, auto) { open = ad; });
    harness.Step(10);
    ASSERT_TRUE(inter && open);
    inter->closed.Add([&] { log.push_back("inter closed"); });
    open->opened.Add([&] { log.push_back("open opened"); });
    open->impressionRecorded.Add([&] { log.push_back("open impression"); });
    open->paid.Add([&](std::string currency, long long) { log.push_back("open paid " + currency); });
    open->closed.Add([&] { log.push_back("open closed"); });

    inter->Show();
    // Refused because the interstitial was shown first, so this advert adds no "open opened" line
    // to the log.
    open->Show();  // one full-screen advert at a time
    harness.Step(10);
    AdsSdk::PressClose();
    harness.Step(10);
    open = nullptr;
    // The new advert starts without handlers, so those needed for the log are added again below.
    AppOpenAd::Load("unit-open", [&](auto ad, auto) { open = ad; });
    harness.Step(10);
    open->opened.Add([&] { log.push_back("open opened"); });
    open->impressionRecorded.Add([&] { log.push_back("open impression"); });
    open->closed.Add([&] { log.push_back("open closed"); });
    open->Show();
    harness.Step(10);
    AdsSdk::PressClose();
    harness.Step(10);
    EXPECT_EQ(log, (std::vector<std::string>{"inter closed", "open opened", "open impression", "open closed"}));
}

TEST_F(AdsSdkTest, BannerLoadsShowsHidesAndIsGoneOnceDestroyed) {
    // Held by pointer so that the test can destroy the banner while a load is still unanswered.
    auto banner = std::make_unique<BannerAd>("unit-banner", AdSize::AnchoredAdaptiveFullWidth(), AdPosition::Bottom);
    EXPECT_EQ(banner->size().width, 1080);
    EXPECT_GE(banner->size().height, 150);  // 50 to 90 points at three pixels a point
    EXPECT_LE(banner->size().height, 270);
    banner->loaded.Add([&] { log.push_back("loaded"); });
    banner->Load();
    harness.Step(10);
    // The banner became visible by loading, without a separate call to show it.
    EXPECT_TRUE(banner->isLoaded() && banner->isVisible());
    banner->Hide();
    EXPECT_FALSE(banner->isVisible());
    banner->Load();
    banner.reset();  // an answer for a destroyed banner goes nowhere
    harness.Step(10);
    EXPECT_EQ(log, (std::vector<std::string>{"loaded"}));
    EXPECT_TRUE(AdsSdk::banners().empty());
    const auto& calls = StandInRecord::Get().adCalls;
    // Both loads are recorded when they are called, although the second one never gets an answer.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "banner.load unit-banner"), 2);
    EXPECT_EQ(calls.back(), "banner.destroy");
}

}  // namespace
