#pragma once
// The advert shown when the app comes back to the foreground (stand-in: see AdsSdk). Besides the full-screen
// events it reports the impression and a paid event once it is on screen.

#include "engine/platform/FullScreenAd.h"

namespace engine {

class AppOpenAd final : public FullScreenAd {
public:
    using Done = std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)>;
    // A portrait advert, as the app asks for; the desktop draws one test advert for every shape.
    static void Load(std::string adUnitId, Done done);

    Event<> impressionRecorded;
    // Currency code and value in micros.
    Event<std::string, long long> paid;

protected:
    void OnOpened() override;

private:
    friend class FullScreenAd;
    AppOpenAd(std::string adUnitId, bool failsToShow) : FullScreenAd(AdKind::AppOpen, std::move(adUnitId), failsToShow) {}
};

}  // namespace engine
