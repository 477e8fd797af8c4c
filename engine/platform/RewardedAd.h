#pragma once
// A rewarded video (stand-in: see AdsSdk). The reward callback runs once, when the video played to its end
// (on the desktop, when the countdown ran out); closing it earlier grants nothing.

#include "engine/platform/FullScreenAd.h"

namespace engine {

class RewardedAd final : public FullScreenAd {
public:
    using Done = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;
    static void Load(std::string adUnitId, Done done);

    void Show(std::function<void(const AdReward&)> onReward);
    const AdReward& reward() const { return reward_; }

protected:
    void OnOpened() override;
    void OnRewardDue() override;

private:
    friend class FullScreenAd;
    RewardedAd(std::string adUnitId, bool failsToShow) : FullScreenAd(AdKind::Rewarded, std::move(adUnitId), failsToShow) {}

    AdReward reward_;
    std::function<void(const AdReward&)> onReward_;
};

}  // namespace engine
