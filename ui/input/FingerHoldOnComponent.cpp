/*
 * Measures a hold from two pointer events: the press stamps the clock and sets isDown, the release
 * takes the difference, so 1500 ms reports 1.5.
 */
#include "ui/input/FingerHoldOnComponent.h"

#include "core/utils/UtilsTime.h"
#include "engine/scene/ComponentRegistry.h"

namespace {

const bool kRegistered = engine::RegisterComponent<FingerHoldOnComponent>();

}  // namespace

void FingerHoldOnComponent::OnPointerDown(engine::PointerEventData&) {
    isDown = true;
    downTime = UtilsTime::GetMonotonicMilSecond();
    OnDown.Invoke();
}

void FingerHoldOnComponent::OnPointerUp(engine::PointerEventData&) {
    // A release without a press raises nothing.
    if (!isDown) return;
    isDown = false;
    OnHoldOn.Invoke(static_cast<float>(UtilsTime::GetMonotonicMilSecond() - downTime) * 0.001f);
}
