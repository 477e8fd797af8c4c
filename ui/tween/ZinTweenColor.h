#pragma once
// Tints from `from` to `to`: the colour goes to curColor, then to DisplayLogic, which by default sets the
// colour of the object's UI graphic `g`.

#include <functional>

#include "engine/base/Color.h"
#include "engine/scene/Ref.h"
#include "ui/tween/ZinTweenBase.h"

namespace engine {
class Graphic;
}

class ZinTweenColor : public ZinTweenBase {
    ENGINE_COMPONENT(ZinTweenColor)

public:
    engine::Color from = engine::Color::white();
    engine::Color to = engine::Color::white();
    // The graphic tinted; the object's own when the layout sets none.
    engine::Ref<engine::Graphic> g;
    // Shows a colour; set when the component is created unless someone set it first. Null falls back to g.
    std::function<void(ZinTweenColor*, engine::Color)> DisplayLogic;
    engine::Color curColor = engine::Color::white();

    void ResetToFrom() override { DoUpdate(0.0f, 0.0f); }
    void SetToTarget() override { DoUpdate(1.0f, 1.0f); }
    void DoUpdate(float progress, float value) override;

    // Starters (see ZinTweenPos); without a start the current colour of the object's UI graphic.
    static ZinTweenColor* To(engine::GameObject* go, engine::Color target, float second, EndAction onEnd = {},
                             float delay = 0.0f, EaseType easeType = EaseType::Line);
    static ZinTweenColor* To(engine::GameObject* go, engine::Color start, engine::Color target, float second,
                             EndAction onEnd = {}, float delay = 0.0f, EaseType easeType = EaseType::Line);

    void Awake() override;
};
