/*
 * Decides which advert requests reach AdsManager and passes the network's answers back to the
 * app's handlers. A startup step calls Init, which hooks the callbacks of AdsManager. Requests to
 * show a banner, an interstitial or an app-open advert and to load a native one stop at the saved
 * no-ads flag, while rewarded videos do not test it. Interstitials are paced by prevShowTime and
 * curInterTimes, which ShowIntersAds tests and restarts. A video request walks VideoTypes from
 * rollVideo, and its result arrives later through OnVideoResult.
 */
#include "services/ads/AdsWrap.h"

#include <algorithm>

#include "core/data/UtilsTableData.h"
#include "core/entry/SingletonRegistry.h"
#include "core/entry/StartupSteps.h"
#include "core/language/LanguageManager.h"
#include "core/utils/UtilsTime.h"
#include "core/web/NetParamsExtends.h"
#include "engine/base/Random.h"
#include "services/ads/AdmobAdsHelper.h"
#include "services/ads/AdmobAdsManager.h"
#include "ui/message/MessageBoxManager.h"

namespace {

// The settings object must stand in the scene to hear pause and resume, so it is placed before the start.
const bool kInitSlot = StartupSteps::Fill("AdsWrap::Init", [](ProjectEntry&) {
    AdmobAdsHelper::PlaceInScene();
    AdsWrap::Init(AdsManager::Admob, false, false);
});

const NetParams& Switches() {
    return NetParamsExtends::inst().data;
}

// The statics live for the process; every test starts them afresh.
void ResetStatics() {
    AdsWrap::OnClickShowVideo.Clear();
    AdsWrap::OnLookVideo.Clear();
    AdsWrap::OnNoShowInterOrUnForceVideo.Clear();
    AdsWrap::OnLookVideoFailOrSkip.Clear();
    AdsWrap::OnSetNoAds = {};
    AdsWrap::OnShowInterFail = {};
    AdsWrap::OnHideBanner = {};
    AdsWrap::OnShowBannerFail = {};
    AdsWrap::OnShowBanner = {};
    AdsWrap::OnLoadNative = {};
    AdsWrap::VideoTypes.clear();
    // From here on the values repeat the initialisers in the class, so a changed default has to be
    // changed in both places.
    AdsWrap::hasOpen = true;
    AdsWrap::isChidren = false;
    AdsWrap::isUsedNativeAd = true;
    AdsWrap::_nativeAd.reset();
    AdsWrap::ShowInterPerGameTimes = 3;
    AdsWrap::ShowInterPerSec = 80;
    AdsWrap::interConditionType = AdsWrap::And;
    AdsWrap::prevShowTime = 0;
    AdsWrap::curInterTimes = 0;
    AdsWrap::rollVideo = -1;
}
const bool kResetTracked = (SingletonRegistry::TrackAlways(&ResetStatics), true);

}  // namespace

std::int64_t AdsWrap::Now() {
    return UtilsTime::GetMonotonicMilSecond();
}

bool AdsWrap::IntervalPassed() {
    // The limit counts as passed when it is just reached: with 80 seconds and prevShowTime at
    // 10000, the answer is true from 90000 on. The product is made in 64 bits, so a large number
    // of seconds does not overflow an int.
    return Now() - prevShowTime >= std::int64_t{ShowInterPerSec} * 1000;
}

void AdsWrap::Init(AdsManager::AdsType adsTypes, bool isChildren, bool isTest) {
    isChidren = isChildren;
    // The wait also runs from the start of the app, so under the default rule ShowIntersAds shows
    // nothing in the first 80 seconds.
    prevShowTime = Now();
    AdsManager& manager = AdsManager::inst();
    manager.OnNativeLoaded = [](bool loaded, std::shared_ptr<void> ad) {
        if (loaded) {
            // A new advert replaces the waiting one and counts as not taken. A failed load leaves
            // both values alone, so an advert that still waits can be used.
            _nativeAd = AdsManager::NativeAdData{std::move(ad), nullptr};
            isUsedNativeAd = false;
        }
        if (OnLoadNative) OnLoadNative(loaded);
    };
    manager.Init(adsTypes, isChildren, isTest);
    // A second Init for the same network must not give it two turns in ShowVideo.
    if (std::find(VideoTypes.begin(), VideoTypes.end(), adsTypes) == VideoTypes.end()) VideoTypes.push_back(adsTypes);
    manager.OnBannerLoaded = [](bool loaded) {
        // The handler is looked up when the event comes, so its owner may assign it after Init.
        const auto& handler = loaded ? OnShowBanner : OnShowBannerFail;
        if (handler) handler();
    };
    manager.OnVedioAdsEvent = &AdsWrap::OnVideoResult;
}

// Any other result text raises neither event.
void AdsWrap::OnVideoResult(const std::string& result, int type) {
    if (result == "finished") {
        OnLookVideo(type);
    } else if (result == "skip" || result == "fail") {
        OnLookVideoFailOrSkip(type);
    }
}

// ---- no-ads ----

bool AdsWrap::isNoAds() {
    return UtilsTableData::GetBool(kNoAdsKey, false);
}

void AdsWrap::SetIsNoAds(bool value) {
    if (value) {
        // The unconditional form is needed because HideBanner returns early once the flag is
        // saved. The flag is written last, so a handler of OnSetNoAds that asks isNoAds() still
        // gets the old value.
        hideBannerFource();
        if (OnSetNoAds) OnSetNoAds();
    }
    UtilsTableData::SaveBool(kNoAdsKey, value);
}

// ---- banner ----

void AdsWrap::ShowBanner() {
    if (isNoAds() || Switches().isShowBanner != 1) return;
    AdsManager::inst().ShowBanner();
}

void AdsWrap::HideBanner() {
    if (isNoAds()) return;
    hideBannerFource();
}

void AdsWrap::hideBannerFource() {
    AdsManager::inst().HideBanner();
    if (OnHideBanner) OnHideBanner();
}

// ---- interstitials ----

void AdsWrap::ShowOrReloadInter() {
    // Without a loaded interstitial nothing is shown: the failure handler runs and a load starts
    // for a later request. The AdMob manager may be null, which counts as not loaded.
    if (AdmobAdsManager* admob = AdmobAdsManager::inst(); admob && admob->isLoadedInter()) {
        AdsManager::inst().ShowIntersAds();
        return;
    }
    if (OnShowInterFail) OnShowInterFail();
    AdsManager::inst().LoadInterstitial();
}

void AdsWrap::ShowIntersAds() {
    if (isNoAds() || Switches().isShowInter == 0) return;
    // Counted before the test, so with the default of 3 the third request is the first that is not
    // too few. Suppressed requests keep their count.
    ++curInterTimes;
    bool few = curInterTimes < ShowInterPerGameTimes;
    bool soon = !IntervalPassed();
    // And shows only when both the count and the seconds are reached, Or when either is. With 3
    // and 80, a third request 70 seconds after the last interstitial is suppressed under And and
    // let through under Or; a fourth at 85 seconds passes under both.
    bool suppressed = interConditionType == Or ? (few && soon) : (few || soon);
    if (suppressed) {
        OnNoShowInterOrUnForceVideo();
        return;
    }
    // The pacing restarts even when ShowOrReloadInter finds nothing loaded, so a failed attempt
    // also costs the full wait.
    prevShowTime = Now();
    ShowOrReloadInter();
    curInterTimes = 0;
}

void AdsWrap::ShowInterAdsRate(float rate) {
    // With rate 0.3 a draw of 0.25 goes on, while 0.7 needs the seconds to have passed. A request
    // that fails both is not counted and raises no event.
    if (engine::Random::value() <= rate || IntervalPassed()) ShowIntersAds();
}

void AdsWrap::ShowInterAdsMust(float rate, bool ifTimeReachShow, bool resetTimesAndTime) {
    // The inner call picks the overload with one argument, which tests the no-ads flag and the
    // switch but neither the count nor the seconds.
    if (engine::Random::value() <= rate || (ifTimeReachShow && IntervalPassed())) ShowInterAdsMust(resetTimesAndTime);
}

void AdsWrap::ShowInterAdsMust(bool resetTimesAndTime) {
    if (isNoAds() || Switches().isShowInter == 0) return;
    // Without the reset this interstitial leaves the pacing as it was and does not delay the next
    // one from ShowIntersAds.
    if (resetTimesAndTime) {
        prevShowTime = Now();
        curInterTimes = 0;
    }
    ShowOrReloadInter();
}

void AdsWrap::ReloadInter() {
    AdsManager::inst().LoadInterstitial();
}

// ---- rewarded videos ----

void AdsWrap::ShowVideo(int type, const std::string& entry) {
    OnClickShowVideo(entry);
    if (Switches().isShowVideo == 0) return;
    // Each pass tries one network, so a request ends after one round even when none has a video
    // ready.
    for (std::size_t i = 0; i < VideoTypes.size(); ++i) {
        // From -1 the first turn takes index 0; with two networks the turns go 0, 1, 0. The
        // position is kept between calls, so the next request begins with the following network.
        rollVideo = rollVideo + 1 >= static_cast<int>(VideoTypes.size()) ? 0 : rollVideo + 1;
        AdsManager::AdsType network = VideoTypes[rollVideo];
        // The answer to the question comes after this call has ended, so the type and one network
        // are captured by value and no other network is tried.
        if (isChidren) {
            MessageBoxManager::inst().ShowMessageBox(
                LanguageManager::inst().GetTxt("是否有家长陪同观看视频广告"), std::nullopt,
                [type, network] { AdsManager::inst().ShowVedio(type, "", network); });
            return;
        }
        if (AdsManager::inst().ShowVedio(type, "", network)) return;
    }
}

void AdsWrap::ShowVideoWhenUnFillReload(int type, const std::string& entry) {
    if (IsReadyVideo()) {
        ShowVideo(type, entry);
        return;
    }
    std::string wait = LanguageManager::inst().GetTxt("广告视频加载中，请稍候再试");
    ReLoadVideo();
    MessageBoxManager::inst().ShowMessageTip(wait, kWaitTipSeconds);
}

bool AdsWrap::IsReadyVideo() {
    // While videos are switched off none counts as ready, whatever the network has loaded.
    if (Switches().isShowVideo == 0) return false;
    return AdsManager::inst().IsReadyVideo("", AdsManager::Admob);
}

void AdsWrap::ReLoadVideo() {
    AdsManager::inst().LoadVedio(true, AdsManager::Admob);
}

// ---- app-open and native adverts ----

void AdsWrap::ShowOpen() {
    if (isNoAds() || !hasOpen) return;
    AdsManager::inst().ShowOpen();
}

void AdsWrap::LoadNative() {
    if (isNoAds()) return;
    // An advert nobody has taken is offered again instead of loading another, and the handler then
    // runs inside this call.
    if (!isUsedNativeAd && _nativeAd) {
        if (OnLoadNative) OnLoadNative(true);
        return;
    }
    AdsManager::inst().LoadNative();
}

std::optional<AdsManager::NativeAdData> AdsWrap::nativeAd() {
    // Taking only sets the mark. The advert stays stored, so another call returns the same one
    // until a new load replaces it.
    isUsedNativeAd = true;
    return _nativeAd;
}
