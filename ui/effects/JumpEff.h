#pragma once
// Squash, jump and land over allDuration (T) seconds: squash to Scale1 (0 to 0.2 T), rise to pos1 while
// the scale returns (0.2 T), fall back to originPos (0.5 T to 0.75 T), landing squash to Scale2 (0.65 T to
// 0.9 T) and back to originScale by T. Positions and scales are absolute local values. Play restarts from
// rest; the steps wait as routines of this component, so they advance only while the object is active.

#include <functional>

#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"
#include "ui/tween/ZinTweenPos.h"
#include "ui/tween/ZinTweenScale.h"

class JumpEff : public engine::Component {
    ENGINE_COMPONENT(JumpEff)

public:
    engine::Ref<ZinTweenScale> scaler;
    engine::Ref<ZinTweenPos> mover;
    engine::Vector3 originScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 Scale1{1.15f, 0.8f, 1.0f};
    engine::Vector3 Scale2{1.1f, 0.9f, 1.0f};
    engine::Vector3 originPos{0.0f, 0.0f, 0.0f};
    engine::Vector3 pos1{0.0f, 100.0f, 0.0f};
    float allDuration = 2.0f;

    void Play();
    // Back at rest: pending waits dropped, both tweens stopped without their end handlers.
    void Stop();
    // Runs the callback after that many seconds of game time, as a routine of this component.
    void waitToDo(std::function<void()> callback, float seconds);

private:
    void Rise();
    void Fall();
    void Land();
    void Settle();
    void ScaleTo(engine::Vector3 start, engine::Vector3 target, float seconds, std::function<void()> onEnd);
};
