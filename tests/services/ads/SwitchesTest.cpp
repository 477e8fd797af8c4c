// The remote switches as the facade reads them at each request: the banner only at exactly 1, interstitials
// and videos at anything but 0; all off before the list, all on after a failed one.

#include "services/ads/AdmobAdsManager.h"
#include "tests/core/web/WebTestServer.h"
#include "tests/services/ads/AdsFixture.h"

namespace {

// Checks how the AdsWrap facade treats each advert kind for given remote switch values, one fresh
// engine per row. The switches are either set directly or left to a NetParamsExtends request to an
// address that refuses connections, checked before or after its failure is reported. Each row then
// requests a banner, an interstitial and a video, and compares the recorded SDK calls and the
// facade's own state.
enum class Source { Values, BeforeTheList, AfterAFailedList };

struct Case {
    const char* name;
    Source source;
    // Used only with Source::Values; the other sources leave the switches to NetParamsExtends, so
    // their zeros are never applied.
    int inter, banner, video;
    bool bannerShown, interCounted, videoReady;
};

class SwitchesTest : public AdsFixture {};

TEST_F(SwitchesTest, EachRequestReadsItsSwitch) {
    const Case cases[] = {
        {"banner 0", Source::Values, 1, 0, 1, false, true, true},
        {"banner 1", Source::Values, 1, 1, 1, true, true, true},
        {"banner 2", Source::Values, 1, 2, 1, false, true, true},
        {"interstitial and video 0", Source::Values, 0, 1, 0, true, false, false},
        {"interstitial and video 2", Source::Values, 2, 1, 2, true, true, true},
        {"interstitial and video -1", Source::Values, -1, 1, -1, true, true, true},
        {"before the list", Source::BeforeTheList, 0, 0, 0, false, false, false},
        {"after a failed list", Source::AfterAFailedList, 0, 0, 0, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh({});
        Start();
        // Asks the manager below the facade: a video is loaded, so a later "not ready" from
        // AdsWrap comes from the switch.
        ASSERT_TRUE(AdmobAdsManager::inst()->IsReadyVideo());
        if (c.source == Source::Values) SetSwitches(c.inter, c.banner, c.video);
        if (c.source != Source::Values) {
            bool answered = false;
            NetParamsExtends& net = NetParamsExtends::inst();
            net.serverUrl = WebTestServer::RefusedUrl("/");
            net.OnGetWebBack.Add([&](bool) { answered = true; });
            net.Init(7, NetParamsExtends::Google);
            // Only this source steps until the failure is reported. For BeforeTheList no frame
            // runs after Init, so the checks see the state before an answer.
            if (c.source == Source::AfterAFailedList) {
                ASSERT_TRUE(StepUntilAnswered(*harness, [&] { return answered; }));
            }
        }

        AdsWrap::ShowBanner();
        AdsWrap::ShowIntersAds();
        EXPECT_EQ(Count("banner.create"), c.bannerShown ? 1 : 0);
        // The interstitial switch shows in the counter: a request that passes it takes
        // curInterTimes from 0 to 1, a blocked one leaves it at 0.
        EXPECT_EQ(AdsWrap::curInterTimes, c.interCounted ? 1 : 0);
        EXPECT_EQ(AdsWrap::IsReadyVideo(), c.videoReady);
        // Called even when IsReadyVideo is false, to prove that ShowVideo checks for itself and
        // does not rely on the caller having asked.
        AdsWrap::ShowVideo(6, "ADS_UNLOCK_GAME");
        EXPECT_EQ(Count("rewarded.show"), c.videoReady ? 1 : 0);
    }
}

}  // namespace
