#pragma once
// The one door through which the app asks for adverts. In front of the network it applies the saved no-ads
// flag, the remote switches (NetParamsExtends, read at each request: the banner only at exactly 1,
// interstitials and videos at anything but 0), the interstitial rule (by default the third request at least
// 80 seconds after the last shown one) and the rewarded-video flow with its result events. Static only.
//
//   AdsWrap::OnLookVideo.Add([](int type) { ... });      the reward, once per watched video
//   AdsWrap::ShowVideoWhenUnFillReload(6, "ADS_UNLOCK_GAME");
//   AdsWrap::ShowIntersAds();
//
// Main thread only; the network's events arrive there.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "services/ads/AdsManager.h"

class AdsWrap {
public:
    enum InterAdConditionType : int { And = 0, Or = 1 };

    static constexpr std::string_view kNoAdsKey = "IsNoAds_Pur";
    static constexpr float kWaitTipSeconds = 1.5f;

    AdsWrap() = delete;

    // With the caller's entry name at every rewarded-video request, before any test.
    static inline engine::Event<const std::string&> OnClickShowVideo;
    // The user earned the reward of a video of that type; listeners in the order they were added.
    static inline engine::Event<int> OnLookVideo;
    // An interstitial request was suppressed by the rule.
    static inline engine::Event<> OnNoShowInterOrUnForceVideo;
    static inline engine::Event<int> OnLookVideoFailOrSkip;
    // One handler each, assigned by their owner.
    static inline std::function<void()> OnSetNoAds;
    static inline std::function<void()> OnShowInterFail;
    static inline std::function<void()> OnHideBanner;
    static inline std::function<void()> OnShowBannerFail;
    static inline std::function<void()> OnShowBanner;
    static inline std::function<void(bool)> OnLoadNative;

    // Networks taking turns for rewarded videos.
    static inline std::vector<AdsManager::AdsType> VideoTypes;
    static inline bool hasOpen = true;
    // Children mode: a parent question before each video. Nothing in this app sets it.
    static inline bool isChidren = false;
    static inline bool isUsedNativeAd = true;
    static inline std::optional<AdsManager::NativeAdData> _nativeAd;
    static inline int ShowInterPerGameTimes = 3;
    static inline int ShowInterPerSec = 80;
    static inline InterAdConditionType interConditionType = And;
    // The last shown (or attempted) interstitial, in milliseconds of the monotonic clock: setting the
    // device clock neither blocks interstitials nor lets one through.
    static inline std::int64_t prevShowTime = 0;
    static inline int curInterTimes = 0;
    static inline int rollVideo = -1;

    static void Init(AdsManager::AdsType adsTypes, bool isChildren, bool isTest);

    static bool isNoAds();
    // On: hides the banner for good and raises OnSetNoAds, then saves; off only saves.
    static void SetIsNoAds(bool value);

    static void ShowBanner();
    static void HideBanner();
    // HideBanner without the no-ads test.
    static void hideBannerFource();

    static void ShowIntersAds();
    // With chance `rate` (0 to 1) a counted request, else one only when the seconds have passed.
    static void ShowInterAdsRate(float rate);
    // Past the count rule: with chance `rate`, or when ifTimeReachShow and the seconds have passed.
    static void ShowInterAdsMust(float rate, bool ifTimeReachShow, bool resetTimesAndTime);
    static void ShowInterAdsMust(bool resetTimesAndTime);
    static void ReloadInter();

    static void ShowVideo(int type, const std::string& entry);
    // A ready video, or a new load and the localised waiting tip.
    static void ShowVideoWhenUnFillReload(int type, const std::string& entry);
    static bool IsReadyVideo();
    static void ReLoadVideo();

    static void ShowOpen();
    static void LoadNative();
    // The waiting native advert, now taken.
    static std::optional<AdsManager::NativeAdData> nativeAd();

private:
    static std::int64_t Now();
    static bool IntervalPassed();
    static void ShowOrReloadInter();
    static void OnVideoResult(const std::string& result, int type);
};
