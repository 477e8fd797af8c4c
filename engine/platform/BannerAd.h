#pragma once
// A banner strip (stand-in: see AdsSdk). Made visible; drawn once loaded, until hidden or destroyed.

#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/platform/AdTypes.h"

namespace engine {

class BannerAd {
public:
    BannerAd(std::string adUnitId, AdSize size, AdPosition position);
    ~BannerAd();
    BannerAd(const BannerAd&) = delete;
    BannerAd& operator=(const BannerAd&) = delete;

    void Load();
    void Show();
    void Hide();
    void Destroy();

    const std::string& adUnitId() const { return adUnitId_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    bool isLoaded() const { return loaded_; }
    bool isVisible() const { return visible_; }
    bool destroyed() const { return !alive_; }

    Event<> loaded;
    Event<AdError> failedToLoad;
    // Full-screen content opened from the banner and closed again (a tap on it); never raised on the desktop.
    Event<> opened;
    Event<> closed;

private:
    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    bool loaded_ = false;
    bool visible_ = true;
    std::shared_ptr<bool> alive_;  // answers posted for a destroyed banner find it false
};

}  // namespace engine
