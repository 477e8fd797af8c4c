#pragma once
// A scale bounce in rounds of three steps (origin -> min -> max -> origin), `times` rounds a play (0 or less:
// until Stop). Every step waits the scale tween's delay, which the effect sets to `delay`.

#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"
#include "ui/tween/ZinTweenScale.h"

class BounceEff : public engine::Component {
    ENGINE_COMPONENT(BounceEff)

public:
    float delay = 0.0f;
    // Found or added on the object at the first play.
    engine::Ref<ZinTweenScale> scaler;
    engine::Vector3 max{1.1f, 1.1f, 1.1f};
    engine::Vector3 origin{1.0f, 1.0f, 1.0f};
    engine::Vector3 min{0.8f, 0.8f, 0.8f};
    float toMinSec = 0.1f;
    float toMaxSec = 0.2f;
    float toOriginSec = 0.2f;
    int times = 1;
    int curTimes = 0;

    void Play();
    // Stops the tween without its end handler and puts the scale back at origin.
    void Stop();

private:
    void ToMin();
    void ToMax();
    void ToOrigin();
};
