#pragma once
// Routes the advert facade's requests to the network of AdsManager::AdsType. The only network is AdMob
// (AdmobAdsManager); requests for another type do nothing (a video request reports success at once).
// The typed overloads switch to the type for one call and back.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/entry/SingerObject.h"

namespace engine {
class Texture;
}

class AdsManager : public SingerObject<AdsManager> {
public:
    enum AdsType : int { Admob = 0 };
    static constexpr int kAdsTypeCount = 5;

    struct NativeAdData {
        std::shared_ptr<void> ad;  // the network's object
        std::shared_ptr<engine::Texture> tex;
    };

    AdsType adsTyp = Admob;
    std::array<bool, kAdsTypeCount> isInits{};
    // Each becomes true once passed true and stays so.
    bool isChildren = false;
    bool isTest = false;

    // ("finished", "skip" or "fail", reward type).
    std::function<void(const std::string& result, int type)> OnVedioAdsEvent;
    std::function<void(bool loaded)> OnBannerLoaded;
    std::function<void(bool loaded, std::shared_ptr<void> ad)> OnNativeLoaded;

    // Once per network type.
    void Init(AdsType adsTypes, bool isChildren, bool isTest);

    void ShowBanner();
    void HideBanner();
    void LoadInterstitial();
    void ShowIntersAds();
    void ShowOpen();
    void ShowBanner(AdsType type);
    void HideBanner(AdsType type);
    void LoadInterstitial(AdsType type);
    void ShowIntersAds(AdsType type);
    // Nothing for AdMob.
    void LoadNative() {}

    // A new rewarded video when isReload (AdMob only).
    void LoadVedio(bool isReload, AdsType type);
    // The zone is not used.
    bool IsReadyVideo(const std::string& zoneId, AdsType type) const;
    // Shows a ready video for reward type `type` (true), or starts loading one (false).
    bool ShowVedio(int type, const std::string& zoneId, AdsType adsType);

    void OnFinshAdsVedio(int t);
    void OnSkipAdsVedio(int t);
    void OnFailAdsEvent(int t);

private:
    static bool Valid(AdsType type);
    // The operation on the AdMob manager when AdMob is the current network.
    template <typename Op>
    void OnAdmob(Op op) const;
    template <typename Op>
    void WithType(AdsType type, Op op);
    void RaiseVideo(const char* result, int t);
};
