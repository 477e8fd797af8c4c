#pragma once
// The facade's tween service: position, rotation, scale and number tweens in whole milliseconds, started
// through the tween components' starters (which find or add the component and start from the object's
// current value, or the start given). onEnd runs at the tween's end when set.

#include <functional>

#include "engine/base/Vector3.h"
#include "engine/scene/GameObject.h"
#include "ui/tween/ZinTweenBase.h"

class LayaTween {
public:
    using Ease = ZinTweenBase::EaseType;
    using Space = ZinTweenBase::SpaceType;
    using OnEnd = std::function<void()>;

    void to(engine::GameObject* go, engine::Vector3 target, int milSecond, Ease easeType = Ease::Line,
            OnEnd onEnd = {}, int delay = 0, Space spaceType = Space::Local);
    void rotate(engine::GameObject* go, engine::Vector3 target, int milSecond, Ease easeType = Ease::Line,
                OnEnd onEnd = {}, int delay = 0, Space spaceType = Space::Local);
    void scale(engine::GameObject* go, engine::Vector3 target, int milSecond, Ease easeType = Ease::Line,
               OnEnd onEnd = {}, int delay = 0);
    void to(engine::GameObject* go, float target, int milSecond, Ease easeType = Ease::Line, OnEnd onEnd = {},
            int delay = 0);
    void to(engine::GameObject* go, float from, float target, int milSecond, Ease easeType = Ease::Line,
            OnEnd onEnd = {}, int delay = 0);
    // Stops every tween component of the object without their end handlers.
    void clearAll(engine::GameObject* go);
};
