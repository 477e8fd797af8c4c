#pragma once
// An explosion: shown at a world position with its sound, faded by its alpha tween (set in the layout to play
// when shown); at the end of the fade it hides and raises OnBoomEnd. Without a fade it ends at once.

#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "ui/tween/ZinTweenAlpha.h"

class BoomEffect : public engine::Component {
    ENGINE_COMPONENT(BoomEffect)

public:
    std::function<void()> OnBoomEnd;
    // Played through the sound manager when set.
    std::shared_ptr<engine::AudioClip> se;
    engine::Ref<ZinTweenAlpha> twAlpha;

    void Play(engine::Vector3 worldPos);
    void Hide();

    void Awake() override;

private:
    void End();
};
