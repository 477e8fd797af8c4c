#pragma once
// Scales its object (local scale) from `from` to `to`; spaceType is not used.

#include "engine/base/Vector3.h"
#include "ui/tween/ZinTweenBase.h"

class ZinTweenScale : public ZinTweenBase {
    ENGINE_COMPONENT(ZinTweenScale)

public:
    engine::Vector3 from;
    engine::Vector3 to;

    void ResetToFrom() override { DoUpdate(0.0f, 0.0f); }
    void SetToTarget() override { DoUpdate(1.0f, 1.0f); }
    void DoUpdate(float progress, float value) override;

    // Starters (see ZinTweenPos); without a start the current local scale.
    static ZinTweenScale* Scale(engine::GameObject* go, engine::Vector3 target, float second, EndAction onEnd = {},
                                float delay = 0.0f, EaseType easeType = EaseType::Line);
    static ZinTweenScale* Scale(engine::GameObject* go, engine::Vector3 start, engine::Vector3 target, float second,
                                EndAction onEnd = {}, float delay = 0.0f, EaseType easeType = EaseType::Line);

    void Scale(engine::Vector3 start, engine::Vector3 target, float second, EndAction onEnd = {}, float delay = 0.0f);
    void Scale(engine::Vector3 target, float second, EndAction onEnd = {}, float delay = 0.0f);
};
