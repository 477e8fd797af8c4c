#pragma once
// Passes clicks to OnClick while the guide-mode gate allows its object.

#include "engine/base/Event.h"
#include "engine/input/EventInterfaces.h"
#include "engine/scene/Component.h"

class PointClickElement : public engine::Component, public engine::IPointerClickHandler {
    ENGINE_COMPONENT(PointClickElement)

public:
    engine::Event<engine::PointerEventData*> OnClick;

    void OnPointerClick(engine::PointerEventData& eventData) override;
};
