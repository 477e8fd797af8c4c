#pragma once
// The one advert network: the ads SDK, with at most one loaded advert of each kind (banner, interstitial,
// rewarded video, app-open advert). It reloads them after use, shows the app-open advert when the app comes
// back to the foreground (not on the first resume after start-up), and reports to the router (AdsManager)
// through its events. Every load uses the Android identifiers and the SDK's default request.
//
// Nothing happens before Init started the SDK, nor ever when there is no settings object: every request
// then does nothing.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/entry/SingerMonoObject.h"
#include "engine/base/Event.h"
#include "engine/platform/AdTypes.h"
#include "services/ads/AdmobIds.h"

namespace engine {
class AppOpenAd;
class BannerAd;
class InterstitialAd;
class RewardedAd;
}  // namespace engine

class AdmobAdsManager : public SingerMonoObject<AdmobAdsManager> {
    ENGINE_COMPONENT(AdmobAdsManager)

public:
    AdmobAdsManager();
    ~AdmobAdsManager() override;

    std::optional<Zin::Ads::AdmobIds> ids;

    // Each (flag, reward type of the video being shown).
    engine::Event<bool, int> OnVideoShow;
    engine::Event<bool, int> OnVideoEarnReward;
    engine::Event<bool, int> OnVideoClose;
    engine::Event<bool, int> OnVideoLoad;
    engine::Event<bool, int> OnBannerLoad;
    engine::Event<bool, int> OnInterstitialLoad;
    // Never raised: no native adverts are loaded.
    engine::Event<bool, std::shared_ptr<void>> OnNativeLoad;

    // The current adverts, or null.
    std::unique_ptr<engine::BannerAd> bannerView;
    std::shared_ptr<engine::AppOpenAd> openAd;
    std::shared_ptr<engine::InterstitialAd> interstitial;
    std::shared_ptr<engine::RewardedAd> rewardedAd;

    int videoType = 0;
    // Retries after a failed load; the counters are never reset after a success.
    int reloadMaxTimes = 1;
    int curReloadTimes = 0;
    int reloadMaxTimesInter = 0;
    int curReloadTimesInter = 0;
    int reloadMaxTimesOpen = 2;
    int curReloadTimesOpen = 0;
    int reloadMaxTimesBanner = 0;
    int curReloadTimesBanner = 0;
    std::string placementId;
    bool isSdkInit = false;
    // The next resume is skipped (the start-up one).
    bool isPauseFirstEditor = true;
    bool isShowingOpenAd = false;

    // Stores the limits, hooks the settings object's pause relay, builds the identifiers and starts the SDK,
    // which loads what the settings switch on. appId is not used.
    void Init(const std::string& placementId, const std::string& appId, int reloadMaxTimes);

    void RequestBanner();
    void ShowBanner();
    void HideBanner();
    void RequestInterstitial();
    void ShowInterstitial();
    bool isLoadedInter() const;
    // Both arguments are not used.
    void CreateAndLoadRewardedAd(const std::string& placementId = {}, bool reloadCall = false);
    bool IsReadyVideo(int vtype = 0) const;
    bool IsReady(const std::string& placement = {}) const;
    void ShowRewardedAd(int videoType);
    void LoadOpen();
    void ShowOpen();
    bool IsAdAvailable() const;
    bool isNoAds() const;
    // Loads nothing.
    void LoadNative() {}

    void Awake() override;

private:
    // Destroys and forgets the current advert of the kind and loads another; its answer reaches `handle`
    // while the manager lives.
    template <typename Ad>
    void LoadInPlace(std::shared_ptr<Ad>& current, const std::string& adUnitId,
                     void (AdmobAdsManager::*handle)(std::shared_ptr<Ad>, std::optional<engine::AdError>));
    void OnSdkStarted(const std::vector<engine::AdapterStatus>& statuses);
    void OnApplicationPauseHandler(bool paused);

    void HandleBannerLoaded();
    void HandleBannerFailedToLoad(engine::AdError error);
    void HandleBannerOpened();
    void HandleBannerClosed();
    void HandleInterstitialLoaded(std::shared_ptr<engine::InterstitialAd> ad, std::optional<engine::AdError> error);
    void HandleInterstitialClosed();
    void HandleRewardedLoaded(std::shared_ptr<engine::RewardedAd> ad, std::optional<engine::AdError> error);
    void HandleRewardedOpened();
    void HandleRewardedFailedToShow(engine::AdError error);
    void HandleRewardedClosed();
    void HandleOpenLoaded(std::shared_ptr<engine::AppOpenAd> ad, std::optional<engine::AdError> error);
    void HandleOpenOpened();
    void HandleOpenClosed();
    void HandleOpenFailedToPresent(engine::AdError error);
    void HandleOpenImpression();
    void HandleOpenPaid(std::string currency, long long value);
};
