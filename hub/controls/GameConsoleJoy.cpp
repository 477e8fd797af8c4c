/*
 * Turns drag events into lever angles and callbacks. OnBeginDrag records the start in downPos and
 * sets isDown_, which the later handlers require, so a drag that began while canDrag was off stays
 * ignored to its end. OnDrag measures from that fixed start, not from the previous event.
 */
#include "hub/controls/GameConsoleJoy.h"

#include <cmath>

#include "engine/input/PointerEventData.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<GameConsoleJoy>([](engine::TypeBuilder<GameConsoleJoy>& type) {
    type.Field("canDrag", &GameConsoleJoy::canDrag);
    type.Field("joyObj", &GameConsoleJoy::joyObj);
    type.Field("joyRotateRange", &GameConsoleJoy::joyRotateRange);
    type.Field("sensitivity", &GameConsoleJoy::sensitivity);
    type.Field("OnlyHorizion", &GameConsoleJoy::OnlyHorizion);
});
}  // namespace

void GameConsoleJoy::SetCanDrag(bool flag) {
    canDrag = flag;
    if (!flag) Straighten();
}

void GameConsoleJoy::Straighten() {
    if (engine::Transform* lever = joyObj.Get()) lever->SetLocalEulerAngles({0, 0, 0});
}

void GameConsoleJoy::OnBeginDrag(engine::PointerEventData& eventData) {
    if (!canDrag) return;
    isDown_ = true;
    downPos = eventData.position;
    if (OnDown) OnDown();
}

void GameConsoleJoy::OnDrag(engine::PointerEventData& eventData) {
    if (!canDrag || !isDown_) return;
    const engine::Vector2 d = eventData.position - downPos;
    // For an offset of (3, 40) the measure is 3 with OnlyHorizion and about 40.1 without. At a
    // sensitivity of 0 the test below holds for each drag event, so OnStop is not raised.
    const float measure = OnlyHorizion ? std::abs(d.x) : d.magnitude();
    if (measure >= sensitivity) {
        // An offset with x of exactly 0 tilts to +joyRotateRange.
        if (engine::Transform* lever = joyObj.Get())
            lever->SetLocalEulerAngles({0, 0, d.x > 0.0f ? -joyRotateRange : joyRotateRange});
        if (OnMove) OnMove(d);
    } else {
        Straighten();
        if (OnStop) OnStop();
    }
}

void GameConsoleJoy::OnEndDrag(engine::PointerEventData&) {
    // A drag that ends while canDrag is off raises no OnUp.
    if (!canDrag || !isDown_) return;
    isDown_ = false;
    Straighten();
    if (OnUp) OnUp();
}
