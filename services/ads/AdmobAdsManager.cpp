/*
 * Loads, shows and replaces the adverts of the AdMob SDK. Init starts the SDK, whose answer
 * triggers the first loads that the settings switch on. Interstitial, rewarded and app-open
 * adverts all load through LoadInPlace, which hands the result to a handler of that kind; the
 * handler stores the advert or deals with the failure. Closing a shown advert starts the load of
 * the next. Callbacks hold a weak reference to the manager, so an answer that comes after its end
 * does not touch it.
 */
#include "services/ads/AdmobAdsManager.h"

#include "core/data/UtilsTableData.h"
#include "engine/base/Log.h"
#include "engine/platform/AdsSdk.h"
#include "engine/platform/AppOpenAd.h"
#include "engine/platform/BannerAd.h"
#include "engine/platform/InterstitialAd.h"
#include "engine/platform/RewardedAd.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "services/ads/AdmobAdsHelper.h"

using engine::Concat;

namespace {

const bool kRegistered = engine::RegisterComponent<AdmobAdsManager>();

constexpr std::string_view kNoAdsKey = "IsNoAds_Pur";

// Reads the helper's statics, which are empty until AdmobAdsHelper::Init has copied them, so Init
// calls that first. appId stays empty.
Zin::Ads::AdmobIdData IdsFromHelper() {
    Zin::Ads::AdmobIdData data;
    data.bannerId = AdmobAdsHelper::bannerId;
    data.interstitialId = AdmobAdsHelper::InterId;
    data.rewardId = AdmobAdsHelper::videoId;
    data.openId = AdmobAdsHelper::openId;
    data.nativeId = AdmobAdsHelper::nativeId;
    return data;
}

}  // namespace

AdmobAdsManager::AdmobAdsManager() = default;

AdmobAdsManager::~AdmobAdsManager() {
    // Adverts still loaded or on screen go with the manager and raise nothing more.
    for (const std::shared_ptr<engine::FullScreenAd>& ad :
         {std::shared_ptr<engine::FullScreenAd>(openAd), std::shared_ptr<engine::FullScreenAd>(interstitial),
          std::shared_ptr<engine::FullScreenAd>(rewardedAd)})
        if (ad) ad->Destroy();
}

void AdmobAdsManager::Awake() {
    engine::DontDestroyOnLoad(this);
}

// The limit and the fresh counter are stored before anything can load, because the rewarded
// handler compares them when a load fails.
void AdmobAdsManager::Init(const std::string& placement, const std::string&, int reloadMax) {
    reloadMaxTimes = reloadMax;
    placementId = placement;
    curReloadTimes = 0;
    AdmobAdsHelper* helper = AdmobAdsHelper::inst();
    // isSdkInit stays false on this path, and that flag is what makes the later load requests
    // return at once.
    if (!helper) return;  // logged; without settings nothing starts
    helper->Init();
    // The relay and the SDK callback may outlive this object, so they look it up through the
    // reference each time instead of holding a bare this.
    engine::Ref<AdmobAdsManager> self = this;
    helper->DoApplicationPause = [self](bool paused) {
        if (AdmobAdsManager* manager = self.Get()) manager->OnApplicationPauseHandler(paused);
    };
    // Identifiers set before Init are kept; otherwise both platforms get the same set from the
    // helper.
    if (!ids) ids = Zin::Ads::AdmobIds{IdsFromHelper(), IdsFromHelper()};
    engine::AdsSdk::SetPauseOnBackground(true);
    engine::AdsSdk::Initialize([self](const std::vector<engine::AdapterStatus>& statuses) {
        if (AdmobAdsManager* manager = self.Get()) manager->OnSdkStarted(statuses);
    });
    // Means that the start was requested, not that every adapter is ready; the adapter states
    // arrive in OnSdkStarted.
    isSdkInit = true;
}

// An adapter that is not ready is only logged and does not hold back the loads below. Banners are
// not loaded here; they wait for RequestBanner or ShowBanner.
void AdmobAdsManager::OnSdkStarted(const std::vector<engine::AdapterStatus>& statuses) {
    for (const auto& status : statuses) {
        if (!status.ready) {
            engine::LogWarning(Concat("Adapter: ", status.name, " not ready."));
        } else {
            engine::Log(Concat("Adapter: ", status.name, " is initialized."));
        }
    }
    engine::Log(Concat("初始化Admob", videoType, ":", "true"));
    AdmobAdsHelper* helper = AdmobAdsHelper::inst();
    if (!helper) return;
    if (helper->hasInterAd) RequestInterstitial();
    if (helper->hasOpenAd) LoadOpen();
    if (helper->hasReward) CreateAndLoadRewardedAd();
}

void AdmobAdsManager::OnApplicationPauseHandler(bool paused) {
    AdmobAdsHelper* helper = AdmobAdsHelper::inst();
    if (!helper || !helper->hasOpenAd || paused) return;
    // Only a resume with app-open adverts switched on reaches this point, so a pause does not use
    // up the one skip. The first resume clears the flag and shows nothing; the second goes on to
    // ShowOpen.
    if (isPauseFirstEditor) {
        isPauseFirstEditor = false;
        return;
    }
    ShowOpen();
}

template <typename Ad>
void AdmobAdsManager::LoadInPlace(std::shared_ptr<Ad>& current, const std::string& adUnitId,
                                  void (AdmobAdsManager::*handle)(std::shared_ptr<Ad>,
                                                                  std::optional<engine::AdError>)) {
    // The old advert goes before the new one is requested, so from here until the answer the kind
    // has no advert and its ready test is false.
    if (current) {
        current->Destroy();
        current.reset();
    }
    engine::Ref<AdmobAdsManager> self = this;
    Ad::Load(adUnitId, [self, handle](std::shared_ptr<Ad> ad, std::optional<engine::AdError> error) {
        if (AdmobAdsManager* manager = self.Get()) {
            (manager->*handle)(std::move(ad), std::move(error));
        } else if (ad) {
            // With the manager gone nobody would take this advert over, so it is destroyed here.
            ad->Destroy();
        }
    });
}

// ---- banner ----

void AdmobAdsManager::RequestBanner() {
    if (!isSdkInit) return;
    // Dropped before the new banner is built. The assignment below alone would construct the new
    // one while the old still existed.
    bannerView.reset();
    bannerView = std::make_unique<engine::BannerAd>(ids->android.bannerId, engine::AdSize::AnchoredAdaptiveFullWidth(),
                                                    engine::AdPosition::Bottom);
    // The handlers are attached before Load so that no answer can come without a listener.
    bannerView->loaded.Add(this, &AdmobAdsManager::HandleBannerLoaded);
    bannerView->failedToLoad.Add(this, &AdmobAdsManager::HandleBannerFailedToLoad);
    bannerView->opened.Add(this, &AdmobAdsManager::HandleBannerOpened);
    bannerView->closed.Add(this, &AdmobAdsManager::HandleBannerClosed);
    bannerView->Load();
}

// A banner that still exists is shown again without a new load; only a missing one is requested.
void AdmobAdsManager::ShowBanner() {
    if (!isSdkInit) return;
    if (bannerView) {
        bannerView->Show();
    } else {
        RequestBanner();
    }
}

// Hiding also destroys the banner, so the next ShowBanner finds none and loads a new one.
void AdmobAdsManager::HideBanner() {
    if (!bannerView) return;
    bannerView->Hide();
    bannerView->Destroy();
    bannerView.reset();
}

void AdmobAdsManager::HandleBannerLoaded() {
    OnBannerLoad(true, videoType);
    engine::Log("加载banner成功");
}

void AdmobAdsManager::HandleBannerFailedToLoad(engine::AdError error) {
    engine::Log(Concat("加载banner失败:", error.code, "|", error.message));
    // With the default limit of 0 the test 0 < 0 fails, so the first failure is reported at once.
    // A limit of 1 would allow one more request before the report.
    if (curReloadTimesBanner < reloadMaxTimesBanner) {
        ++curReloadTimesBanner;
        RequestBanner();
    } else {
        OnBannerLoad(false, videoType);
    }
}

void AdmobAdsManager::HandleBannerOpened() {
    engine::Log("HandleAdOpened event received");
}
void AdmobAdsManager::HandleBannerClosed() {
    engine::Log("HandleAdClosed event received");
}

// ---- interstitial ----

void AdmobAdsManager::RequestInterstitial() {
    if (isSdkInit) LoadInPlace(interstitial, ids->android.interstitialId, &AdmobAdsManager::HandleInterstitialLoaded);
}

void AdmobAdsManager::HandleInterstitialLoaded(std::shared_ptr<engine::InterstitialAd> ad,
                                               std::optional<engine::AdError> error) {
    // A missing advert counts as a failure even without an error, so the code below can rely on ad
    // being set.
    if (error || !ad) {
        engine::Log(Concat("加载插页失败 with error : ", error ? error->message : std::string("no advert")));
        if (curReloadTimesInter < reloadMaxTimesInter) {
            ++curReloadTimesInter;
            RequestInterstitial();
        } else {
            OnInterstitialLoad(false, videoType);
        }
        return;
    }
    engine::Log("加载插页成功");
    // An earlier load may have answered meanwhile: one advert of a kind at most.
    if (interstitial) interstitial->Destroy();
    interstitial = std::move(ad);
    interstitial->closed.Add(this, &AdmobAdsManager::HandleInterstitialClosed);
    OnInterstitialLoad(true, videoType);
}

void AdmobAdsManager::HandleInterstitialClosed() {
    engine::Log("关闭插页");
    // The used advert is still stored here; LoadInPlace destroys it and then fetches its
    // replacement.
    RequestInterstitial();
}

void AdmobAdsManager::ShowInterstitial() {
    if (isLoadedInter()) {
        interstitial->Show();
    } else {
        engine::Log("Interstitial is not ready yet");
    }
}

// Having an advert is not enough: it must also still be able to show.
bool AdmobAdsManager::isLoadedInter() const {
    return interstitial && interstitial->CanShow();
}

// ---- rewarded video ----

void AdmobAdsManager::CreateAndLoadRewardedAd(const std::string&, bool) {
    if (!isSdkInit) return;
    engine::Log("Loading the rewarded ad.");
    LoadInPlace(rewardedAd, ids->android.rewardId, &AdmobAdsManager::HandleRewardedLoaded);
}

void AdmobAdsManager::HandleRewardedLoaded(std::shared_ptr<engine::RewardedAd> ad,
                                           std::optional<engine::AdError> error) {
    if (error || !ad) {
        engine::Log(Concat("Rewarded ad failed to load an ad with error : ",
                           error ? error->message : std::string("no advert")));
        // Counts retries since Init, not per advert. With a limit of 1 the first failure raises
        // the counter to 1 and reloads, and the second is reported. With -1, as AdsManager passes,
        // 0 < -1 is false and the first failure is reported.
        if (curReloadTimes < reloadMaxTimes) {
            ++curReloadTimes;
            CreateAndLoadRewardedAd();
        } else {
            OnVideoLoad(false, videoType);
        }
        return;
    }
    if (rewardedAd) rewardedAd->Destroy();
    rewardedAd = std::move(ad);
    // Handlers belong to one advert object, so each newly loaded advert needs its own set.
    rewardedAd->opened.Add(this, &AdmobAdsManager::HandleRewardedOpened);
    rewardedAd->failedToShow.Add(this, &AdmobAdsManager::HandleRewardedFailedToShow);
    rewardedAd->closed.Add(this, &AdmobAdsManager::HandleRewardedClosed);
    engine::Log("video加载成功");
    OnVideoLoad(true, videoType);
    engine::Log(Concat("Rewarded ad loaded with response : ", rewardedAd->ResponseInfo()));
}

bool AdmobAdsManager::IsReadyVideo(int) const {
    return rewardedAd && rewardedAd->CanShow();
}
bool AdmobAdsManager::IsReady(const std::string&) const {
    return IsReadyVideo();
}

void AdmobAdsManager::ShowRewardedAd(int type) {
    if (!IsReadyVideo()) {
        engine::Log("Rewarded ad is not ready yet");
        return;
    }
    // Stored before Show because the opened, failed, closed and reward handlers all report this
    // value as the type.
    videoType = type;
    // The reward only from the video shown here, once, while it still stands.
    engine::Ref<AdmobAdsManager> self = this;
    // A weak pointer, so the callback does not keep the advert alive after it has been replaced.
    std::weak_ptr<engine::RewardedAd> shown = rewardedAd;
    // Shared through a pointer, so copies of the callback see the same flag and a repeated reward
    // call is dropped.
    auto granted = std::make_shared<bool>(false);
    rewardedAd->Show([self, shown, granted](const engine::AdReward&) {
        AdmobAdsManager* manager = self.Get();
        std::shared_ptr<engine::RewardedAd> ad = shown.lock();
        if (!manager || !ad || ad->destroyed() || *granted) return;
        *granted = true;
        engine::Log("获得奖励");
        manager->OnVideoEarnReward(true, manager->videoType);
    });
}

void AdmobAdsManager::HandleRewardedOpened() {
    OnVideoShow(true, videoType);
}

void AdmobAdsManager::HandleRewardedFailedToShow(engine::AdError error) {
    engine::Log(Concat("video显示失败", error.code, ",", error.message));
    OnVideoShow(false, videoType);
}

// The flag is false on every close, whether or not the reward was earned; the reward travels
// through OnVideoEarnReward alone. Listeners hear the close before the next load begins.
void AdmobAdsManager::HandleRewardedClosed() {
    OnVideoClose(false, videoType);
    CreateAndLoadRewardedAd();
}

// ---- app-open advert ----

void AdmobAdsManager::LoadOpen() {
    if (isSdkInit) LoadInPlace(openAd, ids->android.openId, &AdmobAdsManager::HandleOpenLoaded);
}

// A failed load is not retried here and leaves openAd null, so ShowOpen does nothing until another
// LoadOpen succeeds. The reload counter of this kind serves failures to show.
void AdmobAdsManager::HandleOpenLoaded(std::shared_ptr<engine::AppOpenAd> ad, std::optional<engine::AdError> error) {
    if (error || !ad) {
        engine::Log(Concat("Failed to load the ad. (reason: ", error ? error->message : std::string("no advert"), ")"));
        return;
    }
    engine::Log("加载开屏广告成功");
    if (openAd) openAd->Destroy();
    openAd = std::move(ad);
}

void AdmobAdsManager::ShowOpen() {
    // NOTE: the advert opens a few frames after Show; until then it can no longer show, and a second request
    // in between must not show it again.
    if (!openAd || !openAd->CanShow() || isShowingOpenAd || isNoAds()) return;
    // The handlers are attached at show time, not at load. The test above lets one advert through
    // once, so they are not added twice.
    openAd->closed.Add(this, &AdmobAdsManager::HandleOpenClosed);
    openAd->failedToShow.Add(this, &AdmobAdsManager::HandleOpenFailedToPresent);
    openAd->opened.Add(this, &AdmobAdsManager::HandleOpenOpened);
    openAd->impressionRecorded.Add(this, &AdmobAdsManager::HandleOpenImpression);
    openAd->paid.Add(this, &AdmobAdsManager::HandleOpenPaid);
    openAd->Show();
}

// Tells only that an advert is held; ShowOpen also needs CanShow, no advert on screen and the
// no-adverts flag off.
bool AdmobAdsManager::IsAdAvailable() const {
    return openAd != nullptr;
}

// A missing entry counts as false. ShowOpen asks at show time, so a flag set after the load still
// holds the loaded advert back.
bool AdmobAdsManager::isNoAds() const {
    return UtilsTableData::GetBool(kNoAdsKey, false);
}

void AdmobAdsManager::HandleOpenOpened() {
    engine::Log("Displayed app open ad");
    isShowingOpenAd = true;
}

void AdmobAdsManager::HandleOpenClosed() {
    engine::Log("Closed app open ad");
    openAd.reset();
    // While this flag is true ShowOpen returns early, so it must be cleared for the replacement
    // loaded below to be shown.
    isShowingOpenAd = false;
    LoadOpen();
}

void AdmobAdsManager::HandleOpenFailedToPresent(engine::AdError error) {
    engine::Log(Concat("Failed to present the ad (reason: ", error.message, ")"));
    openAd.reset();
    // With the limit of 2, the first two failures raise the counter to 1 and 2 and load again. The
    // third sets it back to 0 and loads nothing.
    if (curReloadTimesOpen < reloadMaxTimesOpen) {
        ++curReloadTimesOpen;
        LoadOpen();
    } else {
        curReloadTimesOpen = 0;
    }
}

void AdmobAdsManager::HandleOpenImpression() {
    engine::Log("Recorded ad impression");
}

void AdmobAdsManager::HandleOpenPaid(std::string currency, long long value) {
    engine::Log(Concat("Received paid event. (currency: ", currency, ", value: ", value));
}
