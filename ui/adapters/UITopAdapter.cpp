/*
 * Sets the target's height once per enable, and separately prepares a target's look for editing.
 * OnEnable rearms the one-shot, Update runs Adapt in a later frame, and both Adapt and AutoSet
 * find their rectangle through Target.
 */
#include "ui/adapters/UITopAdapter.h"

#include "engine/gui/Image.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "ui/adapters/ScreenFit.h"

namespace {
const bool kRegistered = engine::RegisterComponent<UITopAdapter>([](auto& type) {
    type.Field("isOnlyIos", &UITopAdapter::isOnlyIos);
    type.Field("normalHeight", &UITopAdapter::normalHeight);
    type.Field("adpateHeight", &UITopAdapter::adpateHeight);
    type.Field("needAdapteWHRate", &UITopAdapter::needAdapteWHRate);
    type.Field("target", &UITopAdapter::target);
    type.Field("isSeted", &UITopAdapter::isSeted);
});
}  // namespace

// Null when no target is set and the object's own transform is not a RectTransform; callers must
// check.
engine::RectTransform* UITopAdapter::Target() const {
    return target ? target.Get() : dynamic_cast<engine::RectTransform*>(transform());
}

void UITopAdapter::OnEnable() {
    isSeted = false;
    enabledFrame_ = engine::Time::frameCount();
}

void UITopAdapter::Update() {
    if (isSeted || engine::Time::frameCount() <= enabledFrame_) return;
    // Marked done before Adapt runs, so a missing rectangle is not retried every frame.
    isSeted = true;
    Adapt();
}

void UITopAdapter::Adapt() {
    engine::RectTransform* rect = Target();
    if (!rect) return;
    bool normal = ScreenFit::IsNormalDevice(isOnlyIos, engine::Screen::width(), engine::Screen::height());
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                    static_cast<float>(normal ? normalHeight : adpateHeight));
}

void UITopAdapter::AutoSet() {
    engine::RectTransform* rect = Target();
    if (!rect) return;
    // An image already present keeps its colour, so calling this again adds nothing.
    if (!rect->gameObject()->GetComponent<engine::Image>()) {
        rect->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color::black());
    }
    // A pivot y of 1 is the top edge, so later height changes extend the bar downwards; the
    // horizontal pivot is kept.
    rect->SetPivot({rect->pivot().x, 1.0f});
}
