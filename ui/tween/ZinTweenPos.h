#pragma once
// Moves its object from `from` to `to`: the position in the scene (World) or the local position (Local).

#include "engine/base/Vector3.h"
#include "ui/tween/ZinTweenBase.h"

class ZinTweenPos : public ZinTweenBase {
    ENGINE_COMPONENT(ZinTweenPos)

public:
    engine::Vector3 from;
    engine::Vector3 to;

    void ResetToFrom() override { DoUpdate(0.0f, 0.0f); }
    void SetToTarget() override { DoUpdate(1.0f, 1.0f); }
    void DoUpdate(float progress, float value) override;

    // Starters: get or add the component on go and play it at once; null (nothing played) for no object.
    // Without a start the current position in the given space is the start.
    static ZinTweenPos* To(engine::GameObject* go, engine::Vector3 target, float second, EndAction onEnd = {},
                           float delay = 0.0f, SpaceType spaceType = SpaceType::Local,
                           EaseType easeType = EaseType::Line);
    static ZinTweenPos* To(engine::GameObject* go, engine::Vector3 start, engine::Vector3 target, float second,
                           EndAction onEnd = {}, float delay = 0.0f, SpaceType spaceType = SpaceType::Local,
                           EaseType easeType = EaseType::Line);
    static ZinTweenPos* ToWorld(engine::GameObject* go, engine::Vector3 start, engine::Vector3 target, float second,
                                EndAction onEnd = {}, float delay = 0.0f, EaseType easeType = EaseType::Line);

    // On this component, in its own space and with its own settings.
    void To(engine::Vector3 start, engine::Vector3 target, float second, EndAction onEnd = {}, float delay = 0.0f);
    void To(engine::Vector3 target, float second, EndAction onEnd = {}, float delay = 0.0f);

    // The position in the component's space.
    engine::Vector3 CurrentPosition() const;
};
