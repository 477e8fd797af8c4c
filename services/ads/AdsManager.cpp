/*
 * Routes advert requests to the current network and passes the network's results on to the app's
 * callbacks. Init hooks the AdMob events once, and the free Forward functions turn them into calls
 * on this router. Requests without a network argument go to adsTyp; the overloads with one switch
 * adsTyp for the length of the call. Video calls take their network as an argument and leave
 * adsTyp alone.
 */
#include "services/ads/AdsManager.h"

#include "engine/base/Log.h"
#include "services/ads/AdmobAdsManager.h"

namespace {

// Reloads after a failed rewarded load: none.
constexpr int kVideoReloadTimes = -1;

// Inside AdsManager plain Admob is the network value, so its methods call this function as
// ::Admob().
AdmobAdsManager* Admob() {
    return AdmobAdsManager::inst();
}

void ForwardNative(bool loaded, std::shared_ptr<void> ad) {
    if (auto& cb = AdsManager::inst().OnNativeLoaded) cb(loaded, std::move(ad));
}

void ForwardReward(bool earned, int type) {
    if (earned) {
        AdsManager::inst().OnFinshAdsVedio(type);
    } else {
        AdsManager::inst().OnSkipAdsVedio(type);
    }
}

void ForwardBannerLoad(bool loaded, int) {
    if (auto& cb = AdsManager::inst().OnBannerLoaded) cb(loaded);
}

}  // namespace

// Guards isInits, which is indexed by the type: a value outside 0 to kAdsTypeCount - 1 is logged
// and refused before it can be used as an index.
bool AdsManager::Valid(AdsType type) {
    if (type >= 0 && type < kAdsTypeCount) return true;
    engine::LogError(engine::Concat("AdsManager: unknown advert network ", int(type)));
    return false;
}

void AdsManager::Init(AdsType adsTypes, bool children, bool test) {
    if (!Valid(adsTypes) || isInits[adsTypes]) return;
    // Both switches can only be turned on. A later Init with false, as WithType makes, does not
    // clear them.
    isChildren = isChildren || children;
    isTest = isTest || test;
    adsTyp = adsTypes;
    if (adsTypes == Admob) {
        if (AdmobAdsManager* admob = ::Admob()) {
            admob->OnNativeLoad.Add(&ForwardNative);
            admob->Init("", "", kVideoReloadTimes);
            admob->OnVideoEarnReward.Add(&ForwardReward);
            admob->OnBannerLoad.Add(&ForwardBannerLoad);
        }
    }
    isInits[adsTypes] = true;
}

template <typename Op>
void AdsManager::OnAdmob(Op op) const {
    if (adsTyp != Admob) return;
    if (AdmobAdsManager* admob = ::Admob()) op(*admob);
}

// Requests a fresh banner each time, replacing one that already exists.
void AdsManager::ShowBanner() {
    OnAdmob([](AdmobAdsManager& admob) { admob.RequestBanner(); });
}
void AdsManager::HideBanner() {
    OnAdmob([](AdmobAdsManager& admob) { admob.HideBanner(); });
}
void AdsManager::LoadInterstitial() {
    OnAdmob([](AdmobAdsManager& admob) { admob.RequestInterstitial(); });
}
void AdsManager::ShowIntersAds() {
    OnAdmob([](AdmobAdsManager& admob) { admob.ShowInterstitial(); });
}
void AdsManager::ShowOpen() {
    OnAdmob([](AdmobAdsManager& admob) { admob.ShowOpen(); });
}

template <typename Op>
void AdsManager::WithType(AdsType type, Op op) {
    if (!Valid(type)) return;
    AdsType saved = adsTyp;
    // Set here as well as in Init, because Init returns early for a network that is already
    // started. The old value is put back after op, since Init may have changed it too.
    adsTyp = type;
    Init(type, false, false);
    op();
    adsTyp = saved;
}

void AdsManager::ShowBanner(AdsType type) {
    WithType(type, [this] { ShowBanner(); });
}
void AdsManager::HideBanner(AdsType type) {
    WithType(type, [this] { HideBanner(); });
}
void AdsManager::LoadInterstitial(AdsType type) {
    WithType(type, [this] { LoadInterstitial(); });
}
void AdsManager::ShowIntersAds(AdsType type) {
    WithType(type, [this] { ShowIntersAds(); });
}

// Acts only when isReload is true; a call with false does nothing.
void AdsManager::LoadVedio(bool isReload, AdsType type) {
    if (type != Admob || !isReload) return;
    if (AdmobAdsManager* admob = ::Admob()) admob->CreateAndLoadRewardedAd();
}

bool AdsManager::IsReadyVideo(const std::string&, AdsType type) const {
    if (type != Admob) return false;
    AdmobAdsManager* admob = ::Admob();
    return admob && admob->IsReadyVideo();
}

// True means that the video was started, or that the network is not Admob; it does not mean a
// reward was earned.
bool AdsManager::ShowVedio(int type, const std::string&, AdsType adsType) {
    if (adsType != Admob) return true;
    AdmobAdsManager* admob = ::Admob();
    if (!admob) return false;
    if (admob->IsReadyVideo()) {
        admob->ShowRewardedAd(type);
        return true;
    }
    // Not ready: this call fails, but it starts a load so that a later call can succeed.
    admob->CreateAndLoadRewardedAd();
    return false;
}

// The one exit for video results: the callback gets the outcome as text and the reward type, and
// an unset callback is skipped.
void AdsManager::RaiseVideo(const char* result, int t) {
    if (OnVedioAdsEvent) OnVedioAdsEvent(result, t);
}

void AdsManager::OnFinshAdsVedio(int t) {
    RaiseVideo("finished", t);
}
void AdsManager::OnSkipAdsVedio(int t) {
    RaiseVideo("skip", t);
}
void AdsManager::OnFailAdsEvent(int t) {
    RaiseVideo("fail", t);
}
