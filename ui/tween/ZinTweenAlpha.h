#pragma once
// Fades the UI group (CanvasGroup) of its object: a number tween whose DisplayLogic sets the group's alpha.
// The group is added when missing. Its starters start from curNumber (0 for a new component), not from the
// group's present alpha; the text starters do not apply to it and only log.

#include "engine/scene/Ref.h"
#include "ui/tween/ZinTweenNumber.h"

namespace engine {
class CanvasGroup;
}

class ZinTweenAlpha : public ZinTweenNumber {
    ENGINE_COMPONENT(ZinTweenAlpha)

public:
    engine::Ref<engine::CanvasGroup> cc;

    using ZinTweenNumber::To;
    static ZinTweenAlpha* To(engine::GameObject* go, float target, float second, EndAction onEnd = {},
                             float delay = 0.0f, SpaceType spaceType = SpaceType::Local,
                             EaseType easeType = EaseType::Line);
    static ZinTweenAlpha* To(engine::GameObject* go, float start, float target, float second, EndAction onEnd = {},
                             float delay = 0.0f, SpaceType spaceType = SpaceType::Local,
                             EaseType easeType = EaseType::Line);
    // Not for texts: logs "TweenAlpha不适用该方法" and gives null.
    static ZinTweenAlpha* To(engine::Text* text, float target, float second, EndAction onEnd = {}, float delay = 0.0f,
                             SpaceType spaceType = SpaceType::Local, EaseType easeType = EaseType::Line);
    static ZinTweenAlpha* To(engine::Text* text, float start, float target, float second, EndAction onEnd = {},
                             float delay = 0.0f, SpaceType spaceType = SpaceType::Local,
                             EaseType easeType = EaseType::Line);

    void Awake() override;
};
