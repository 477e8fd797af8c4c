#pragma once
// A sway about the z axis between the absolute local angles -range and +range, half swings of 1 / speed
// seconds, starting at -range. With times above 0 it stops after 2 x times + 1 half swings (at +range) and
// glides back to no rotation; otherwise it sways until Stop. A speed of 0 or less does not play.

#include "engine/scene/Component.h"
#include "ui/tween/ZinTweenRot.h"

class YaoDongAni : public engine::Component {
    ENGINE_COMPONENT(YaoDongAni)

public:
    float delay = 0.0f;
    engine::Ref<ZinTweenRot> rotater;
    // Degrees to either side.
    int range = 15;
    float speed = 1.0f;
    int times = 0;
    float curTimes = 0.0f;

    void Play();
    // Stops the tween without its end handler and leaves the object at no rotation.
    void Stop();

private:
    void OnHalfSwing();

    bool warned_ = false;
};
