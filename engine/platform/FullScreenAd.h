#pragma once
// An interstitial, rewarded video or app-open advert of the ads SDK stand-in. Load through the subclass;
// show once. Events: opened when it covers the app, closed when the user closed it, failedToShow when it
// could not be shown. Held by shared_ptr; a destroyed advert raises nothing more.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/platform/AdTypes.h"

namespace engine {

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    using LoadDone = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;

    virtual ~FullScreenAd() = default;

    AdKind kind() const { return kind_; }
    const std::string& adUnitId() const { return adUnitId_; }
    // Loaded, not yet shown and not destroyed.
    bool CanShow() const { return !shown_ && !destroyed_; }
    void Show();
    void Destroy();
    bool destroyed() const { return destroyed_; }
    std::string ResponseInfo() const;

    Event<> opened;
    Event<> closed;
    Event<AdError> failedToShow;

    // ---- stand-in state the overlay shows ----
    bool isOpen() const { return open_; }
    // Rewarded videos: seconds left before the reward, and whether it was earned.
    float secondsLeft() const { return secondsLeft_; }
    bool rewardEarned() const { return rewardEarned_; }
    // Internal: the SDK's tick and the close button.
    void Advance(float seconds);
    void Close();
    void CompleteCountdown();

protected:
    FullScreenAd(AdKind kind, std::string adUnitId, bool failsToShow);
    // Loads one of T after the answer delay; `done` gets it, or the no-fill error.
    template <typename T>
    static void LoadAd(AdKind kind, std::string adUnitId, std::function<void(std::shared_ptr<T>, std::optional<AdError>)> done);

    virtual void OnOpened() {}
    virtual void OnRewardDue() {}

    float secondsLeft_ = 0;
    bool rewardEarned_ = false;

private:
    AdKind kind_;
    std::string adUnitId_;
    bool failsToShow_ = false;
    bool shown_ = false;
    bool open_ = false;
    bool destroyed_ = false;
};

}  // namespace engine

#include "engine/platform/AdsSdk.h"
#include "engine/platform/StandInScheduler.h"

namespace engine {

template <typename T>
void FullScreenAd::LoadAd(AdKind kind, std::string adUnitId,
                          std::function<void(std::shared_ptr<T>, std::optional<AdError>)> done) {
    AdsSdk::Record(std::string(ToString(kind)) + ".load " + adUnitId);
    AdOutcome outcome = AdsSdk::TakeOutcome(kind);
    StandInScheduler::Post([adUnitId, outcome, done = std::move(done)] {
        if (!done) return;
        if (outcome == AdOutcome::NoFill) {
            done(nullptr, AdError{AdError::kNoFill, "No fill."});
            return;
        }
        done(std::shared_ptr<T>(new T(adUnitId, outcome == AdOutcome::FailToShow)), std::nullopt);
    });
}

}  // namespace engine
