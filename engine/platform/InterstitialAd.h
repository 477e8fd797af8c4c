#pragma once
// A full-screen advert shown between games (stand-in: see AdsSdk).

#include "engine/platform/FullScreenAd.h"

namespace engine {

class InterstitialAd final : public FullScreenAd {
public:
    using Done = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;
    static void Load(std::string adUnitId, Done done);

private:
    friend class FullScreenAd;
    InterstitialAd(std::string adUnitId, bool failsToShow)
        : FullScreenAd(AdKind::Interstitial, std::move(adUnitId), failsToShow) {}
};

}  // namespace engine
