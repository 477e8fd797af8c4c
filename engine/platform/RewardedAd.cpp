/*
 * Adds the reward to the common full-screen advert: Show stores the callback, opening starts the
 * countdown, and the reward step records the event before calling back.
 */
#include "engine/platform/RewardedAd.h"

namespace engine {

void RewardedAd::Load(std::string adUnitId, Done done) {
    LoadAd<RewardedAd>(AdKind::Rewarded, std::move(adUnitId), std::move(done));
}

void RewardedAd::Show(std::function<void(const AdReward&)> onReward) {
    onReward_ = std::move(onReward);
    FullScreenAd::Show();
}

void RewardedAd::OnOpened() { secondsLeft_ = AdsSdk::kRewardedSeconds; }

void RewardedAd::OnRewardDue() {
    AdsSdk::Record("rewarded.earned");
    if (onReward_) onReward_(reward_);
}

}  // namespace engine
