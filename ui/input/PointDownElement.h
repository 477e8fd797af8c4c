#pragma once
// Passes presses to OnDown while the guide-mode gate allows its object.

#include "engine/base/Event.h"
#include "engine/input/EventInterfaces.h"
#include "engine/scene/Component.h"

class PointDownElement : public engine::Component, public engine::IPointerDownHandler {
    ENGINE_COMPONENT(PointDownElement)

public:
    engine::Event<engine::PointerEventData*> OnDown;

    void OnPointerDown(engine::PointerEventData& eventData) override;
};
