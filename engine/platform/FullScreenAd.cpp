/*
 * Runs the life of one full-screen advert: Show claims the screen in AdsSdk and posts the opening,
 * Advance counts a rewarded video down, and Close or Destroy gives the screen back. Events from
 * Show and Close are posted to the scheduler instead of being raised inside the call.
 */
#include "engine/platform/FullScreenAd.h"

#include "engine/platform/StandInScheduler.h"

namespace engine {

FullScreenAd::FullScreenAd(AdKind kind, std::string adUnitId, bool failsToShow)
    : kind_(kind), adUnitId_(std::move(adUnitId)), failsToShow_(failsToShow) {}

std::string FullScreenAd::ResponseInfo() const {
    return std::string("{ \"adapter\": \"DesktopTestAdapter\", \"format\": \"") + std::string(ToString(kind_)) +
           "\", \"adUnitId\": \"" + adUnitId_ + "\" }";
}

void FullScreenAd::Show() {
    AdsSdk::Record(std::string(ToString(kind_)) + ".show");
    if (destroyed_) return;
    std::weak_ptr<FullScreenAd> self = weak_from_this();
    auto fail = [self](std::string message) {
        StandInScheduler::Post([self, message] {
            auto ad = self.lock();
            if (ad && !ad->destroyed_) ad->failedToShow.Invoke(AdError{AdError::kInternalError, message});
        });
    };
    if (shown_) return fail("The ad has already been shown.");
    if (AdsSdk::showing()) return fail("Another full-screen ad is showing.");
    // Set after the busy check and before the injected failure: an advert refused because another
    // is showing can be tried again, while one that failed to show is used up.
    shown_ = true;
    if (failsToShow_) return fail("Test advert failed to show (injected).");
    AdsSdk::BeginShowing(shared_from_this());
    StandInScheduler::Post([self] {
        auto ad = self.lock();
        if (!ad || ad->destroyed_) return;
        ad->open_ = true;
        ad->OnOpened();
        ad->opened.Invoke();
    });
}

void FullScreenAd::Advance(float seconds) {
    if (!open_ || kind_ != AdKind::Rewarded || rewardEarned_) return;
    secondsLeft_ -= seconds;
    if (secondsLeft_ <= 0) CompleteCountdown();
}

void FullScreenAd::CompleteCountdown() {
    if (!open_ || kind_ != AdKind::Rewarded || rewardEarned_) return;
    // A long tick overshoots: 0.25 left minus 0.5 gives -0.25, so the value is put back to zero.
    secondsLeft_ = 0;
    // Set before the hook, so a call back into this method from OnRewardDue cannot earn the reward
    // twice.
    rewardEarned_ = true;
    OnRewardDue();
}

void FullScreenAd::Close() {
    if (!open_) return;
    AdsSdk::Record(std::string(ToString(kind_)) + ".close");
    open_ = false;
    auto keep = shared_from_this();  // the SDK let go of it; the closed event still reaches its owner
    AdsSdk::EndShowing(this);
    StandInScheduler::Post([keep] {
        if (!keep->destroyed_) keep->closed.Invoke();
    });
}

void FullScreenAd::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    open_ = false;
    AdsSdk::EndShowing(this);
}

}  // namespace engine
