#pragma once
// Passes drag steps and drag ends to its callbacks while the guide-mode gate allows its object.

#include "engine/base/Event.h"
#include "engine/input/EventInterfaces.h"
#include "engine/scene/Component.h"

class DragElement : public engine::Component, public engine::IDragHandler, public engine::IEndDragHandler {
    ENGINE_COMPONENT(DragElement)

public:
    engine::Event<engine::PointerEventData*> OnDragEvent;
    engine::Event<engine::PointerEventData*> OnDragEndEvent;

    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
};
