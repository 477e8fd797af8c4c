#pragma once
// A vertical float about the position taken at the first play: half swings of 1 / speed seconds between
// range below and range above it, starting at the lower end. With times above 0 it stops after
// 2 x times + 1 half swings and glides back to the origin in one more half-swing time; otherwise it floats
// for as long as the object is active. A speed of 0 or less does not play.

#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"
#include "ui/tween/ZinTweenPos.h"

class FuDongAni : public engine::Component {
    ENGINE_COMPONENT(FuDongAni)

public:
    // Waited before the first half swing only.
    float delay = 0.0f;
    engine::Ref<ZinTweenPos> mover;
    int range = 50;
    // Half swings a second.
    float speed = 1.0f;
    int times = 0;
    // Half swings counted, in steps of 0.5.
    float curTimes = 0.0f;
    bool isFirst = true;
    engine::Vector3 originPos;

    void Play();

private:
    void OnHalfSwing();

    bool warned_ = false;
};
