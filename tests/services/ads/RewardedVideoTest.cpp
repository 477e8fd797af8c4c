// Rewarded videos through the facade on the stand-in: the reward only when a shown video ran its countdown
// out, once, to every listener in order; closing early, failing to show and no fill grant nothing.

#include <string>
#include <vector>

#include "core/data/UtilsTableData.h"
#include "engine/platform/FullScreenAd.h"
#include "tests/services/ads/AdsFixture.h"

namespace {

constexpr int kGameUnlock = 6;

struct Case {
    const char* name;
    engine::AdOutcome outcome;
    int isShowVideo;
    bool noAds;
    double closeAfter;  // seconds after the video opened; < 0: after it ran out
    bool shows;
    bool rewarded;
    int newLoads;  // "rewarded.load" after the request
};

class RewardedVideoTest : public AdsFixture {};

TEST_F(RewardedVideoTest, TheRewardComesOnceOnlyFromAVideoThatRanOut) {
    using engine::AdOutcome;
    const Case cases[] = {
        {"watched to the end, then closed", AdOutcome::Fill, 1, false, -1, true, true, 1},
        {"closed after 2 s", AdOutcome::Fill, 1, false, 2, true, false, 1},
        {"closed shortly before the end", AdOutcome::Fill, 1, false, 4.9, true, false, 1},
        {"fails to show", AdOutcome::FailToShow, 1, false, -1, false, false, 0},
        {"no fill: a new load, nothing shown", AdOutcome::NoFill, 1, false, -1, false, false, 1},
        {"switch 2 counts as on", AdOutcome::Fill, 2, false, -1, true, true, 1},
        {"switch 0: nothing shown", AdOutcome::Fill, 0, false, -1, false, false, 0},
        {"no-ads does not block videos", AdOutcome::Fill, 1, true, -1, true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh({});
        engine::AdsSdk::SetOutcome(engine::AdKind::Rewarded, c.outcome);
        SetSwitches(1, 1, c.isShowVideo);
        if (c.noAds) UtilsTableData::SaveBool("IsNoAds_Pur", true);
        std::vector<std::string> heard;
        AdsWrap::OnClickShowVideo.Add([&](const std::string& entry) { heard.push_back("click " + entry); });
        AdsWrap::OnLookVideo.Add([&](int type) { heard.push_back("analytics " + std::to_string(type)); });
        // A second listener on the same event: a reward must reach both, in the order they were
        // added, so "analytics 6" comes before "unlock 6".
        AdsWrap::OnLookVideo.Add([&](int type) { heard.push_back("unlock " + std::to_string(type)); });
        AdsWrap::OnLookVideoFailOrSkip.Add([&](int type) { heard.push_back("fail " + std::to_string(type)); });
        Start();
        // Taken after Start so that loads made while starting are left out; newLoads is the
        // difference from here.
        int loads = Count("rewarded.load");

        AdsWrap::ShowVideo(kGameUnlock, "ADS_UNLOCK_GAME");
        Answer();
        // Can be null when nothing is on screen, hence the check before isOpen below.
        std::shared_ptr<engine::FullScreenAd> shown = engine::AdsSdk::showing();
        EXPECT_EQ(shown && shown->isOpen(), c.shows);
        if (c.closeAfter >= 0) {
            harness->StepSeconds(c.closeAfter);
            ASSERT_TRUE(engine::AdsSdk::PressClose());
        } else {
            // Stops just short of the end to prove that no reward comes early; the further 0.2 s
            // makes 5.1 s and passes it. Rows that show nothing go through the same wait and must
            // stay at the click alone.
            harness->StepSeconds(4.9);
            EXPECT_EQ(heard, std::vector<std::string>{"click ADS_UNLOCK_GAME"}) << "rewarded before the end";
            harness->StepSeconds(0.2);
            if (c.shows) {
                ASSERT_TRUE(engine::AdsSdk::PressClose());
            }
        }
        Answer();
        // Longer than a whole countdown, so a closed video that kept counting would be caught
        // granting its reward late.
        harness->StepSeconds(6);  // nothing more comes, from this video or the next

        std::vector<std::string> expected = {"click ADS_UNLOCK_GAME"};
        // No row expects a "fail" entry, so a call to OnLookVideoFailOrSkip in any scenario breaks
        // the comparison.
        if (c.rewarded) expected.insert(expected.end(), {"analytics 6", "unlock 6"});
        EXPECT_EQ(heard, expected);
        EXPECT_EQ(Count("rewarded.load") - loads, c.newLoads);
        EXPECT_EQ(Count("rewarded.earned"), c.rewarded ? 1 : 0);
    }
}

}  // namespace
