#pragma once
// An on/off tint of a UI graphic: at once, or through a colour tween of tweenDuration seconds (isTween).
// OnOpen and OnClose run when the on or off colour has been applied.

#include <functional>

#include "engine/base/Color.h"
#include "engine/gui/Graphic.h"
#include "engine/scene/Component.h"
#include "ui/tween/ZinTweenColor.h"

class LightComponent : public engine::Component {
    ENGINE_COMPONENT(LightComponent)

public:
    std::function<void()> OnClose;
    std::function<void()> OnOpen;
    engine::Color close{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color open{1.0f, 1.0f, 1.0f, 1.0f};
    // The layout's, else the graphic on the object, else the first one among its children.
    engine::Ref<engine::Graphic> graphic;
    bool isTween = false;
    // Read when the tween is made, at the first tweened change.
    float tweenDuration = 0.5f;
    engine::Ref<ZinTweenColor> tc;
    // The last tweened change went to the on colour.
    bool isOpen = false;

    void Open();
    void Open(engine::Color onColor);
    // Shows the off colour at once, then turns to the on colour.
    void Open(engine::Color offColor, engine::Color onColor);
    void Close();
    // The tweened change to the on colour (true) or the off colour.
    void PlayTween(bool toOpen);

    void Awake() override;
};
