#pragma once
// Reports how long its element was held: OnDown at the press, OnHoldOn(seconds) at the release, also when
// the finger left the element meanwhile. Measured on the monotonic clock, so a change of the device clock
// never gives a negative or inflated hold.

#include <cstdint>

#include "engine/base/Event.h"
#include "engine/input/EventInterfaces.h"
#include "engine/scene/Component.h"

class FingerHoldOnComponent : public engine::Component,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler {
    ENGINE_COMPONENT(FingerHoldOnComponent)

public:
    engine::Event<> OnDown;
    engine::Event<float> OnHoldOn;
    // Monotonic milliseconds of the press.
    std::int64_t downTime = 0;
    bool isDown = false;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};
