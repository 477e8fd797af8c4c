#pragma once
// A tweened bomb: shown at a point, it flies to a target (position and rotation tweens) or destroys itself
// in place (scale and colour tweens), then hides while its explosion plays where it stands. OnTweenToPos
// comes on arrival, OnSelfBombStart at the end of the self-destruct, OnBombEnd when the explosion is over;
// a step without its tween, or a bomb without an explosion, moves on at once, so OnBombEnd always comes.

#include <functional>

#include "engine/scene/Component.h"
#include "ui/effects/BoomEffect.h"
#include "ui/tween/ZinTweenColor.h"
#include "ui/tween/ZinTweenPos.h"
#include "ui/tween/ZinTweenRot.h"
#include "ui/tween/ZinTweenScale.h"

class BombComponent : public engine::Component {
    ENGINE_COMPONENT(BombComponent)

public:
    engine::Ref<ZinTweenScale> twScale;
    engine::Ref<ZinTweenColor> twColor;
    // Works in world space.
    engine::Ref<ZinTweenPos> twPos;
    engine::Ref<ZinTweenRot> twRot;
    // Kept apart from the bomb's own object, which hides when it explodes.
    engine::Ref<BoomEffect> bombEff;
    std::function<void()> OnBombEnd;
    std::function<void()> OnSelfBombStart;
    std::function<void()> OnTweenToPos;

    void Show(engine::Vector3 worldPos);
    void Move(engine::Vector3 worldPos);
    void SelfBoom();
    void Hide();
    // Hides the explosion only.
    void HideBoomRff();

    void Awake() override;

private:
    void SelfBombEnd();
    void Arrive();
    void Explode(engine::Vector3 worldPos);
};
