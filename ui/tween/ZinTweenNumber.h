#pragma once
// Counts from `from` to `to`: the number goes to curNumber, then to DisplayLogic when set, else into the UI
// text `text` as forwardSuffix followed by the number (truncated toward zero with isDefaultIntShow).

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "ui/tween/ZinTweenBase.h"

namespace engine {
class Text;
}

class ZinTweenNumber : public ZinTweenBase {
    ENGINE_COMPONENT(ZinTweenNumber)

public:
    float from = 0.0f;
    float to = 0.0f;
    engine::Ref<engine::Text> text;
    // Put before the number ("x" shows "x12").
    std::string forwardSuffix;
    // The last number applied; 0 for a new component.
    float curNumber = 0.0f;
    std::function<void(ZinTweenNumber*, float)> DisplayLogic;
    bool isDefaultIntShow = true;

    void ResetToFrom() override { DoUpdate(0.0f, 0.0f); }
    void SetToTarget() override { DoUpdate(1.0f, 1.0f); }
    void DoUpdate(float progress, float value) override;

    // Starters on an object (see ZinTweenPos); without a start, curNumber.
    static ZinTweenNumber* To(engine::GameObject* go, float target, float second, EndAction onEnd = {},
                              float delay = 0.0f, SpaceType spaceType = SpaceType::Local,
                              EaseType easeType = EaseType::Line);
    static ZinTweenNumber* To(engine::GameObject* go, float start, float target, float second, EndAction onEnd = {},
                              float delay = 0.0f, SpaceType spaceType = SpaceType::Local,
                              EaseType easeType = EaseType::Line);
    // Starters on a text: the component goes on the text's object and shows into it; without a start, the
    // number the text shows (forwardSuffix removed; 0 when the rest is not a number).
    static ZinTweenNumber* To(engine::Text* text, float target, float second, EndAction onEnd = {}, float delay = 0.0f,
                              SpaceType spaceType = SpaceType::Local, EaseType easeType = EaseType::Line);
    static ZinTweenNumber* To(engine::Text* text, float start, float target, float second, EndAction onEnd = {},
                              float delay = 0.0f, SpaceType spaceType = SpaceType::Local,
                              EaseType easeType = EaseType::Line);

    // On this component; without a start, the number its text shows, else curNumber.
    void To(float start, float target, float second, EndAction onEnd = {}, float delay = 0.0f);
    void To(float target, float second, EndAction onEnd = {}, float delay = 0.0f);

    // forwardSuffix followed by the number as this component writes it.
    std::string Format(float number) const;
    // The number in a text after removing the suffix; 0 when the rest does not parse.
    static float ParseShown(std::string_view shown, std::string_view suffix);
};
