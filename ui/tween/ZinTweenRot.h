#pragma once
// Turns its object from `from` to `to`, Euler angles in degrees, each angle on its own (no wrap at 360): the
// rotation in the scene (World) or the local rotation (Local).

#include "engine/base/Vector3.h"
#include "ui/tween/ZinTweenBase.h"

class ZinTweenRot : public ZinTweenBase {
    ENGINE_COMPONENT(ZinTweenRot)

public:
    engine::Vector3 from;
    engine::Vector3 to;

    void ResetToFrom() override { DoUpdate(0.0f, 0.0f); }
    void SetToTarget() override { DoUpdate(1.0f, 1.0f); }
    void DoUpdate(float progress, float value) override;

    // Starters (see ZinTweenPos); without a start the current Euler angles in the given space.
    static ZinTweenRot* RotateTo(engine::GameObject* go, engine::Vector3 target, float second, EndAction onEnd = {},
                                 float delay = 0.0f, SpaceType spaceType = SpaceType::Local,
                                 EaseType easeType = EaseType::Line);
    static ZinTweenRot* RotateTo(engine::GameObject* go, engine::Vector3 start, engine::Vector3 target, float second,
                                 EndAction onEnd = {}, float delay = 0.0f, SpaceType spaceType = SpaceType::Local,
                                 EaseType easeType = EaseType::Line);

    void RotateTo(engine::Vector3 start, engine::Vector3 target, float second, EndAction onEnd = {},
                  float delay = 0.0f);
    void RotateTo(engine::Vector3 target, float second, EndAction onEnd = {}, float delay = 0.0f);

    engine::Vector3 CurrentAngles() const;
};
