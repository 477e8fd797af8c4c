#pragma once
// A swipe detector: at the end of a drag the end position is compared with the start, first horizontally
// (greater x: DragToRight, smaller: DragToLeft), then vertically (greater y, which is up: DragToTop,
// smaller: DragToBottom). Any difference counts; an equal coordinate raises nothing on that axis, so a
// diagonal swipe raises one of each and a tap none.

#include <functional>

#include "engine/base/Vector3.h"
#include "engine/input/EventInterfaces.h"
#include "engine/scene/Component.h"

class DragCheckerOG : public engine::Component,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
    ENGINE_COMPONENT(DragCheckerOG)

public:
    std::function<void()> DragToLeft;
    std::function<void()> DragToRight;
    std::function<void()> DragToTop;
    std::function<void()> DragToBottom;
    // Where the drag began (screen pixels).
    engine::Vector3 origin;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData& eventData) override;
};
