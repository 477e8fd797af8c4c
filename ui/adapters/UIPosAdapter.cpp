/*
 * Sets the target's top offset once per enable. OnEnable clears isSeted and notes the frame, and
 * Update waits for a later frame before it calls Adapt, which can also be called directly at any
 * time.
 */
#include "ui/adapters/UIPosAdapter.h"

#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "ui/adapters/ScreenFit.h"

namespace {
const bool kRegistered = engine::RegisterComponent<UIPosAdapter>([](auto& type) {
    type.Field("isOnlyIos", &UIPosAdapter::isOnlyIos);
    type.Field("normalTop", &UIPosAdapter::normalTop);
    type.Field("adpateTop", &UIPosAdapter::adpateTop);
    type.Field("needAdapteWHRate", &UIPosAdapter::needAdapteWHRate);
    type.Field("target", &UIPosAdapter::target);
    type.Field("isSeted", &UIPosAdapter::isSeted);
});
}  // namespace

void UIPosAdapter::OnEnable() {
    isSeted = false;
    enabledFrame_ = engine::Time::frameCount();
}

void UIPosAdapter::Update() {
    if (isSeted || engine::Time::frameCount() <= enabledFrame_) return;
    // Set before Adapt, so an object without a rectangle is not tried again until the next enable.
    isSeted = true;
    Adapt();
}

void UIPosAdapter::Adapt() {
    engine::RectTransform* rect = target ? target.Get() : dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) return;
    bool normal = ScreenFit::IsNormalDevice(isOnlyIos, engine::Screen::width(), engine::Screen::height());
    engine::Vector2 offset = rect->offsetMax();
    // The offset is negated because y grows upwards: an adpateTop of 80 is stored as -80. The x
    // part is written back unchanged.
    rect->SetOffsetMax({offset.x, -static_cast<float>(normal ? normalTop : adpateTop)});
}
