/*
 * Runs the base scroll view's drag first and then corrects its result, so the clamp and the
 * reported direction work on the position the knob has just been given.
 */
#include "ui/selection/ZinJoy.h"

#include "engine/gui/RectTransform.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ZinJoy, engine::ScrollRect>([](engine::TypeBuilder<ZinJoy>& type) {
    type.Field("_mRadius", &ZinJoy::_mRadius);
    type.Field("overSize", &ZinJoy::overSize);
});
}  // namespace

void ZinJoy::Start() {
    // A knob 100 wide with overSize 20 gives 50 + 20 = 70.
    if (engine::RectTransform* knob = content.Get()) _mRadius = knob->rect().width / 2.0f + static_cast<float>(overSize);
}

void ZinJoy::OnDrag(engine::PointerEventData& eventData) {
    engine::ScrollRect::OnDrag(eventData);
    engine::RectTransform* knob = content.Get();
    if (!knob) return;
    engine::Vector2 pos = knob->anchoredPosition();
    if (pos.magnitude() > _mRadius) {
        // Keeps the direction and shortens the length: with radius 70, a knob at (120, 90), length
        // 150, goes to (56, 42).
        pos = pos.normalized() * _mRadius;
        knob->SetAnchoredPosition(pos);
    }
    if (onDrag) onDrag(pos.magnitude() <= 0.00001f ? engine::Vector2{0, 0} : pos.normalized());
}
