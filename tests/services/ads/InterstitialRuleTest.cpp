// The interstitial rule in front of the stand-in: each case a script of requests at exact moments since the
// last shown interstitial, with what each must lead to and the request count after it.

#include <string>
#include <vector>

#include "core/data/UtilsTableData.h"
#include "engine/base/Random.h"
#include "engine/platform/WallClock.h"
#include "services/ads/AdmobAdsManager.h"
#include "tests/services/ads/AdsFixture.h"

namespace {

// What one request led to. The test turns it into changes of 0 or 1 in the shows, the suppressed
// callback, the failed callback and the loads, so Nothing demands that none of the four moved.
enum class Outcome { Shown, Suppressed, Failed, Nothing };
// The clock operations shift the wall clock and then make the same plain request as Request; the
// rate operations pass a rate of exactly 0 or 1.
enum class Op { Request, Rate0, Rate1, ClockPlusHour, ClockMinusHour };

struct Step {
    Op op;
    // Counted from AdsWrap::prevShowTime, which a Failed step restarts as well. Moments must rise
    // until a Shown or Failed step and then start over; going backwards adds a test failure.
    double seconds;  // since the last shown interstitial
    Outcome outcome;
    int count;  // curInterTimes afterwards
};

struct Case {
    const char* name;
    // And needs both the count and the time, Or needs one of them. The third request since the
    // restart meets the count, itself included, and 80 s meets the time.
    AdsWrap::InterAdConditionType rule;
    bool ready;
    int isShowInter;
    bool noAds;
    std::vector<Step> steps;
};

const char* Name(Outcome o) {
    switch (o) {
        case Outcome::Shown:
            return "shown";
        case Outcome::Suppressed:
            return "suppressed";
        case Outcome::Failed:
            return "failed";
        case Outcome::Nothing:
            return "nothing";
    }
    // Reached only by a value outside the four enumerators.
    return "?";
}

class InterstitialRuleTest : public AdsFixture {};

TEST_F(InterstitialRuleTest, RequestsFollowTheCountAndTimeRule) {
    using enum Outcome;
    using enum Op;
    // In the none-ready case the request at 85 s is the third and past 80 s, so it passes the
    // rule, finds no advert and fails. Count and time restart there, so the next one, 30 s later,
    // is suppressed with count 1. In the rate 0 case the missed draw leaves the count alone at 79
    // s, but at 80 s it becomes a counted request, held back because it is only the first.
    const Case cases[] = {
        {"three early requests, then one after 80 s; both counters restart",
         AdsWrap::And,
         true,
         1,
         false,
         {{Request, 10, Suppressed, 1},
          {Request, 30, Suppressed, 2},
          {Request, 50, Suppressed, 3},
          {Request, 95, Shown, 0},
          // counted again from the show: the count holds back one at 5 s, the time one at 79 s
          {Request, 5, Suppressed, 1},
          {Request, 15, Suppressed, 2},
          {Request, 79, Suppressed, 3},
          {Request, 80, Shown, 0}}},
        {"Or lets a first request through at 80 s",
         AdsWrap::Or,
         true,
         1,
         false,
         {{Request, 30, Suppressed, 1}, {Request, 80, Shown, 0}}},
        {"Or lets the third request through early",
         AdsWrap::Or,
         true,
         1,
         false,
         {{Request, 10, Suppressed, 1}, {Request, 20, Suppressed, 2}, {Request, 30, Shown, 0}}},
        {"none ready still restarts the count and the time",
         AdsWrap::And,
         false,
         1,
         false,
         {{Request, 10, Suppressed, 1},
          {Request, 20, Suppressed, 2},
          {Request, 85, Failed, 0},
          {Request, 30, Suppressed, 1}}},
        {"no-ads: nothing is counted",
         AdsWrap::And,
         true,
         1,
         true,
         {{Request, 10, Nothing, 0}, {Request, 20, Nothing, 0}, {Request, 30, Nothing, 0}, {Request, 90, Nothing, 0}}},
        {"switch 0: nothing is counted",
         AdsWrap::And,
         true,
         0,
         false,
         {{Request, 10, Nothing, 0}, {Request, 20, Nothing, 0}, {Request, 30, Nothing, 0}, {Request, 90, Nothing, 0}}},
        {"rate 0 within 80 s neither counts nor shows; after 80 s it counts",
         AdsWrap::And,
         true,
         1,
         false,
         {{Rate0, 10, Nothing, 0}, {Rate0, 79, Nothing, 0}, {Rate0, 80, Suppressed, 1}}},
        {"rate 1 always makes a counted request",
         AdsWrap::And,
         true,
         1,
         false,
         {{Rate1, 10, Suppressed, 1}, {Rate1, 20, Suppressed, 2}, {Rate1, 30, Suppressed, 3}, {Rate1, 81, Shown, 0}}},
        {"the device clock moving an hour either way changes nothing",
         AdsWrap::And,
         true,
         1,
         false,
         {{Request, 10, Suppressed, 1},
          {ClockPlusHour, 20, Suppressed, 2},
          {ClockMinusHour, 30, Suppressed, 3},
          {ClockMinusHour, 79, Suppressed, 4},
          {ClockPlusHour, 80, Shown, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh({});
        // A draw of exactly 0 or 1 would decide the rate cases; this seed's first draws are neither.
        engine::Random::InitState(7);
        // Set before Start, because Start already answers the first loads.
        if (!c.ready) engine::AdsSdk::SetOutcome(engine::AdKind::Interstitial, engine::AdOutcome::NoFill);
        SetSwitches(c.isShowInter, 1, 1);
        if (c.noAds) UtilsTableData::SaveBool("IsNoAds_Pur", true);
        // Written in each case, so an Or case can't pass its rule on to the next.
        AdsWrap::interConditionType = c.rule;
        int suppressed = 0, failed = 0;
        AdsWrap::OnNoShowInterOrUnForceVideo.Add([&] { ++suppressed; });
        AdsWrap::OnShowInterFail = [&] { ++failed; };
        Start();
        // Makes sure the setup took effect before the steps rely on an advert being there or not.
        ASSERT_EQ(AdmobAdsManager::inst()->isLoadedInter(), c.ready);

        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            SCOPED_TRACE("step " + std::to_string(i) + " at " + std::to_string(s.seconds) + " s, " + Name(s.outcome));
            int shows = Count("interstitial.show"), loads = Count("interstitial.load");
            int suppressedBefore = suppressed, failedBefore = failed;
            AtSecondsSinceLastShow(s.seconds);
            // Moving the clock ran no frames, so this is the very moment the request sees and
            // prevShowTime can be compared exactly.
            std::int64_t now = UtilsTime::GetMonotonicMilSecond();
            switch (s.op) {
                case Request:
                    AdsWrap::ShowIntersAds();
                    break;
                case Rate0:
                    AdsWrap::ShowInterAdsRate(0.0f);
                    break;
                case Rate1:
                    AdsWrap::ShowInterAdsRate(1.0f);
                    break;
                case ClockPlusHour:
                    engine::WallClock::Advance(std::chrono::hours(1));
                    AdsWrap::ShowIntersAds();
                    break;
                case ClockMinusHour:
                    engine::WallClock::Advance(-std::chrono::hours(1));
                    AdsWrap::ShowIntersAds();
                    break;
            }
            EXPECT_EQ(Count("interstitial.show") - shows, s.outcome == Shown ? 1 : 0);
            EXPECT_EQ(suppressed - suppressedBefore, s.outcome == Suppressed ? 1 : 0);
            EXPECT_EQ(failed - failedBefore, s.outcome == Failed ? 1 : 0);
            // A failed request asks for a new advert at once. A shown one does so only after its
            // close, which happens below, so it still counts 0 here.
            EXPECT_EQ(Count("interstitial.load") - loads, s.outcome == Failed ? 1 : 0);
            EXPECT_EQ(AdsWrap::curInterTimes, s.count);
            if (s.outcome == Shown || s.outcome == Failed) {
                EXPECT_EQ(AdsWrap::prevShowTime, now);
            }
            // A shown interstitial is closed before the next step, which brings the next one.
            if (s.outcome == Shown) {
                // The first answer brings the advert up so that there is something to close; the
                // next two deliver the close and the load that follows it. These frames use up
                // virtual time, so the next step's moment must lie beyond them.
                Answer();
                ASSERT_TRUE(engine::AdsSdk::PressClose());
                Answer();
                Answer();
            }
        }
        // Drops the hours added by the clock steps, so no case hands a shifted wall clock to the
        // next.
        engine::WallClock::Reset();
    }
}

// The forced request skips the count rule; it goes through on the seeded draw or, when asked, on time.
TEST_F(InterstitialRuleTest, MustRequestsFollowTheDrawAndSkipTheCount) {
    struct MustCase {
        const char* name;
        float rateOffset;  // the rate is the first draw of the seed plus this
        bool ifTimeReachShow;
        // Whether a shown advert also restarts curInterTimes and prevShowTime.
        bool reset;
        double seconds;
        bool shown;
    };
    // With a draw d, a rate of d still passes, since equality is enough, while d - 0.01 misses.
    // After a miss only the time can let the request through, and only when asked: 80 s does, 79 s
    // does not.
    const MustCase cases[] = {
        {"draw at the rate shows on a first early request", 0.0f, false, true, 10, true},
        {"draw above the rate shows nothing", -0.01f, false, true, 10, false},
        {"above the rate, but on time", -0.01f, true, true, 80, true},
        {"above the rate, on time not asked", -0.01f, false, true, 80, false},
        {"above the rate, early", -0.01f, true, true, 79, false},
        {"shown without restarting the counters", 0.0f, false, false, 10, true},
    };
    for (const MustCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh({});
        SetSwitches(1, 1, 1);
        Start();
        // Leaves the count at 1, so a restart to 0 can be told from counters left alone.
        AdsWrap::ShowIntersAds();  // one counted request before
        std::int64_t prev = AdsWrap::prevShowTime;
        // Seeded twice: once to learn the first draw, then again so that the forced request gets
        // that same draw. Nothing in between may draw a number; moving the clock is fine because
        // it runs no frames.
        engine::Random::InitState(11);
        float draw = engine::Random::value();
        engine::Random::InitState(11);
        AtSecondsSinceLastShow(c.seconds);
        std::int64_t now = UtilsTime::GetMonotonicMilSecond();
        AdsWrap::ShowInterAdsMust(draw + c.rateOffset, c.ifTimeReachShow, c.reset);
        // The total is enough here: Fresh cleared the calls and the earlier request was
        // suppressed.
        EXPECT_EQ(Count("interstitial.show"), c.shown ? 1 : 0);
        bool restarted = c.shown && c.reset;
        // Stays at 1 rather than 2 when nothing restarts, as a forced request does not add itself
        // to the count.
        EXPECT_EQ(AdsWrap::curInterTimes, restarted ? 0 : 1);
        EXPECT_EQ(AdsWrap::prevShowTime, restarted ? now : prev);
    }
}

}  // namespace
