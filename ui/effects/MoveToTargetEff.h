#pragma once
// A flight: shows the object, plays its scale tween `ts` and its position tween `tp` (from the world position
// of `start` to that of `target`, in world space) with their own settings, and at the arrival hides the object
// and runs OnEnd. Without start, target or tp the flight cannot run: the arrival comes at once.

#include <functional>

#include "engine/scene/Component.h"
#include "ui/tween/ZinTweenPos.h"
#include "ui/tween/ZinTweenScale.h"

class MoveToTargetEff : public engine::Component {
    ENGINE_COMPONENT(MoveToTargetEff)

public:
    std::function<void()> OnEnd;
    engine::Ref<ZinTweenScale> ts;
    engine::Ref<ZinTweenPos> tp;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> start;

    void Play();

private:
    void Arrive();

    bool warned_ = false;
};
