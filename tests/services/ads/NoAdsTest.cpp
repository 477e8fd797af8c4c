// The saved no-ads flag: what it stops (not videos), the order of its announcements, and its survival of a
// restart on the real preferences file.

#include <filesystem>
#include <string>
#include <vector>

#include "core/data/UtilsTableData.h"
#include "engine/platform/BannerAd.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/TempDir.h"
#include "tests/services/ads/AdsFixture.h"

namespace {

class NoAdsTest : public AdsFixture {
protected:
    // Every advert ready, the interstitial due, a native advert waiting untaken.
    void StartReady(bool noAds) {
        SetSwitches(1, 1, 1);
        // Written to storage before Start, so the facade meets it as a flag left by an earlier
        // run, not as a change made through SetIsNoAds.
        if (noAds) UtilsTableData::SaveBool(AdsWrap::kNoAdsKey, true);
        Start();
        AdsWrap::curInterTimes = AdsWrap::ShowInterPerGameTimes;
        AtSecondsSinceLastShow(AdsWrap::ShowInterPerSec);
        AdsWrap::_nativeAd = AdsManager::NativeAdData{};
        AdsWrap::isUsedNativeAd = false;
        // Must come last: it drops whatever Start recorded, so the counts begin at zero and an
        // empty call list is possible in the no-ads pass.
        engine::StandInRecord::Get().Clear();
    }
};

TEST_F(NoAdsTest, TheFiveOperationsDoNothingWhileVideosStillShow) {
    for (bool noAds : {false, true}) {
        SCOPED_TRACE(noAds ? "no-ads" : "adverts on");
        Fresh({});
        int hidden = 0, natives = 0;
        AdsWrap::OnHideBanner = [&] { ++hidden; };
        AdsWrap::OnLoadNative = [&](bool) { ++natives; };
        StartReady(noAds);
        EXPECT_EQ(AdsWrap::isNoAds(), noAds);

        AdsWrap::ShowBanner();
        AdsWrap::HideBanner();
        AdsWrap::ShowIntersAds();
        AdsWrap::ShowOpen();
        AdsWrap::LoadNative();
        // The adverts-on pass is the control: the same five calls must each leave one trace there
        // and none under no-ads.
        int on = noAds ? 0 : 1;
        EXPECT_EQ(Count("banner.create"), on);
        EXPECT_EQ(Count("banner.destroy"), on);
        EXPECT_EQ(hidden, on);
        EXPECT_EQ(Count("interstitial.show"), on);
        EXPECT_EQ(Count("appOpen.show"), on);
        EXPECT_EQ(natives, on);
        if (noAds) {
            EXPECT_TRUE(Calls().empty()) << Calls().front();
        }

        // An advert still open from the calls above would be in the video's way. The result is not
        // checked because in the no-ads pass there is nothing to close.
        engine::AdsSdk::PressClose();
        Answer();
        AdsWrap::ShowVideo(6, "ADS_UNLOCK_GAME");
        EXPECT_EQ(Count("rewarded.show"), 1);
    }
}

TEST_F(NoAdsTest, SwitchingOnHidesTheBannerForGoodAndTellsBeforeSaving) {
    SetSwitches(1, 1, 1);
    Start();
    AdsWrap::ShowBanner();
    Answer();
    ASSERT_EQ(engine::AdsSdk::banners().size(), 1u);
    ASSERT_TRUE(engine::AdsSdk::banners().front()->isLoaded());

    std::vector<std::string> heard;
    // Looks for the key at the moment a callback runs, so each entry in heard shows whether the
    // save had already happened.
    auto saved = [] { return engine::Prefs::HasKey(AdsWrap::kNoAdsKey) ? " saved" : " unsaved"; };
    AdsWrap::OnHideBanner = [&] { heard.push_back(std::string("hide") + saved()); };
    AdsWrap::OnSetNoAds = [&] { heard.push_back(std::string("no-ads") + saved()); };
    AdsWrap::SetIsNoAds(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"hide unsaved", "no-ads unsaved"}));
    EXPECT_TRUE(AdsWrap::isNoAds());
    EXPECT_EQ(engine::Prefs::GetInt(AdsWrap::kNoAdsKey, -1), 1);
    EXPECT_TRUE(engine::AdsSdk::banners().empty());
    AdsWrap::ShowBanner();
    Answer();
    // Still the one creation from before the flag was set; the second ShowBanner added none.
    EXPECT_EQ(Count("banner.create"), 1);

    // Off again only saves.
    heard.clear();
    AdsWrap::SetIsNoAds(false);
    EXPECT_TRUE(heard.empty());
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(engine::Prefs::GetInt(AdsWrap::kNoAdsKey, -1), 0);
    EXPECT_FALSE(AdsWrap::isNoAds());
}

TEST_F(NoAdsTest, TheFlagSurvivesARestart) {
    // Declared outside both engines so that the folder outlives the first one.
    engine::testing::TempDir data;
    Fresh({.dataDir = data.path()});
    SetSwitches(1, 1, 1);
    Start();
    AdsWrap::SetIsNoAds(true);

    Fresh({.dataDir = data.path()});
    ASSERT_TRUE(std::filesystem::exists(data.path() / "prefs.sqlite"));
    EXPECT_TRUE(AdsWrap::isNoAds());
    // With the banner switch at 1 again, only the flag can keep the banner away.
    SetSwitches(1, 1, 1);
    Start();
    AdsWrap::ShowBanner();
    Answer();
    EXPECT_EQ(Count("banner.create"), 0);
}

}  // namespace
