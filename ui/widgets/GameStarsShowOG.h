#pragma once
// The animated star reveal of the result windows: the first star 0.5 s after Play, then one star a second
// while the reached fraction is at least the next star's rate, each with its sound and its scale tween. The
// first star is always revealed; OnAniEnd runs after the last revealed star.

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/widgets/GameStarOG.h"
#include "ui/tween/ZinTweenScale.h"

namespace engine {
class AudioClip;
}

class GameStarsShowOG : public engine::Component {
    ENGINE_COMPONENT(GameStarsShowOG)

public:
    static constexpr float kFirstDelay = 0.5f;
    static constexpr float kStepDelay = 1.0f;

    std::shared_ptr<engine::AudioClip> playSe;
    std::function<void()> OnAniEnd;
    std::vector<engine::Ref<GameStarOG>> stars;
    // One scale tween per star, collected on the first play.
    std::vector<engine::Ref<ZinTweenScale>> tws;
    // The reached fraction (1 = all stars).
    float value = 0.0f;
    // The next star to reveal.
    int ci = 0;

    void Play(float v);
    void PlayAllStar() { Play(1.0f); }
    // Cancels the reveal; every star closed at scale 1.
    void Hide();

private:
    void ResetStars();
    void Schedule(float seconds);
    void RevealStep();

    engine::RoutineHandle pending_;
};
