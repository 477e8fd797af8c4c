#pragma once
// Sizes its UI element (the width and height of its rectangle, kept about the current anchors) from `from`
// to `to`; spaceType is not used. Does nothing on an object without a RectTransform.

#include "engine/base/Vector2.h"
#include "ui/tween/ZinTweenBase.h"

namespace engine {
class RectTransform;
}

class ZinTweenSize : public ZinTweenBase {
    ENGINE_COMPONENT(ZinTweenSize)

public:
    engine::Vector2 from;
    engine::Vector2 to;

    void ResetToFrom() override { DoUpdate(0.0f, 0.0f); }
    void SetToTarget() override { DoUpdate(1.0f, 1.0f); }
    void DoUpdate(float progress, float value) override;

    // Starters (see ZinTweenPos); without a start the current size.
    static ZinTweenSize* Size(engine::GameObject* go, engine::Vector2 target, float second, EndAction onEnd = {},
                              float delay = 0.0f, EaseType easeType = EaseType::Line);
    static ZinTweenSize* Size(engine::GameObject* go, engine::Vector2 start, engine::Vector2 target, float second,
                              EndAction onEnd = {}, float delay = 0.0f, EaseType easeType = EaseType::Line);

    void Size(engine::Vector2 start, engine::Vector2 target, float second, EndAction onEnd = {}, float delay = 0.0f);
    void Size(engine::Vector2 target, float second, EndAction onEnd = {}, float delay = 0.0f);

    // The rectangle's width and height; zero without a RectTransform.
    static engine::Vector2 SizeOf(const engine::GameObject* go);
};
