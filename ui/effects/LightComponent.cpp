/*
 * Switches a graphic between two stored colours, either directly or through PlayTween. The tween
 * is made on first use and then kept, with one end handler that serves both directions. Without a
 * graphic, Open and Close do nothing and run no handler.
 */
#include "ui/effects/LightComponent.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/effects/EffectTweens.h"

namespace {
const bool kRegistered = engine::RegisterComponent<LightComponent>([](auto& type) {
    type.Field("close", &LightComponent::close);
    type.Field("open", &LightComponent::open);
    type.Field("graphic", &LightComponent::graphic);
    type.Field("isTween", &LightComponent::isTween);
    type.Field("tweenDuration", &LightComponent::tweenDuration);
});
}  // namespace

void LightComponent::Awake() {
    if (!graphic) graphic = GetComponent<engine::Graphic>();
    if (!graphic) graphic = GetComponentInChildren<engine::Graphic>(true);
}

void LightComponent::Open() {
    if (!graphic) return;
    if (isTween) {
        PlayTween(true);
        return;
    }
    graphic->SetColor(open);
    if (OnOpen) OnOpen();
}

void LightComponent::Open(engine::Color onColor) {
    // The colour is kept, so later calls to Open without arguments use it too.
    open = onColor;
    Open();
}

void LightComponent::Open(engine::Color offColor, engine::Color onColor) {
    close = offColor;
    // Must come before Open, because PlayTween takes the graphic's current colour as its starting
    // point.
    if (graphic) graphic->SetColor(offColor);
    open = onColor;
    Open();
}

void LightComponent::Close() {
    if (!graphic) return;
    if (isTween) {
        PlayTween(false);
        return;
    }
    graphic->SetColor(close);
    if (OnClose) OnClose();
}

void LightComponent::PlayTween(bool toOpen) {
    isOpen = toOpen;
    if (!tc) {
        ZinTweenColor* tw = gameObject()->AddComponent<ZinTweenColor>();
        // Tint the graphic whose colour the change starts from, also when it sits on a child.
        tw->g = graphic;
        tw->duration = tweenDuration;
        // The direction is read when the tween ends, not when the handler is set, so after a
        // change of direction midway the handler for the latest one runs.
        EffectTweens::SetEnd(tw, this, [this] {
            if (isOpen) {
                if (OnOpen) OnOpen();
            } else if (OnClose) {
                OnClose();
            }
        });
        tc = tw;
    }
    if (!graphic) return;
    // Starting from the colour now shown avoids a jump when a change is reversed halfway; the new
    // change still takes the full duration.
    tc->from = graphic->color();
    tc->to = toOpen ? open : close;
    tc->PlayFromStart();
}
