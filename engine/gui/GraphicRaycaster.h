#pragma once
// Hit-tests the graphics of its canvas (those whose nearest canvas is this one) under a pointer: enabled,
// raycast-target graphics whose rectangle holds the point, not blocked by a canvas group and inside every
// mask above them. An invisible graphic still blocks (alpha does not matter unless an image asks for an
// alpha test). Hits carry the drawing depth, so the event system sorts them as they are drawn.

#include "engine/input/BaseRaycaster.h"

namespace engine {

class Canvas;

class GraphicRaycaster : public BaseRaycaster {
    ENGINE_COMPONENT(GraphicRaycaster)

public:
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Camera* eventCamera() const override;
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;

    Canvas* canvas() const;
};

}  // namespace engine
