/*
 * Simulates a banner whose Load answers later through the scheduler, while Show, Hide and Destroy
 * act at once. AdsSdk is given a raw pointer at construction and told to drop it in Destroy, which
 * the destructor also runs.
 */
#include "engine/platform/BannerAd.h"

#include "engine/platform/AdsSdk.h"
#include "engine/platform/StandInScheduler.h"

namespace engine {

BannerAd::BannerAd(std::string adUnitId, AdSize size, AdPosition position)
    : adUnitId_(std::move(adUnitId)), size_(size), position_(position), alive_(std::make_shared<bool>(true)) {
    AdsSdk::Record("banner.create " + adUnitId_);
    AdsSdk::AddBanner(this);
}

BannerAd::~BannerAd() { Destroy(); }

void BannerAd::Load() {
    if (!*alive_) return;
    AdsSdk::Record("banner.load " + adUnitId_);
    AdOutcome outcome = AdsSdk::TakeOutcome(AdKind::Banner);
    // The task holds a bare this, so it checks the flag first: lock fails once the banner is
    // freed, and the flag is false once it is destroyed.
    std::weak_ptr<bool> alive = alive_;
    StandInScheduler::Post([this, alive, outcome] {
        auto a = alive.lock();
        if (!a || !*a) return;
        if (outcome == AdOutcome::Fill) {
            loaded_ = true;
            loaded.Invoke();
        } else if (outcome == AdOutcome::NoFill) {
            failedToLoad.Invoke(AdError{AdError::kNoFill, "No fill."});
        } else {
            failedToLoad.Invoke(AdError{AdError::kInternalError, "Test banner failed to load (injected)."});
        }
    });
}

void BannerAd::Show() {
    if (!*alive_) return;
    AdsSdk::Record("banner.show");
    visible_ = true;
}

void BannerAd::Hide() {
    if (!*alive_) return;
    AdsSdk::Record("banner.hide");
    visible_ = false;
}

void BannerAd::Destroy() {
    // Lets the destructor run after an explicit Destroy without recording or removing the banner
    // twice.
    if (!*alive_) return;
    AdsSdk::Record("banner.destroy");
    *alive_ = false;
    visible_ = false;
    AdsSdk::RemoveBanner(this);
}

}  // namespace engine
