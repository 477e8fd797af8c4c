/*
 * Compares where a drag ends with the position saved when it began and runs the matching
 * callbacks; unset ones are skipped.
 */
#include "hub/controls/DragCheckerOG.h"

#include "engine/input/PointerEventData.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<DragCheckerOG>();

void Run(const std::function<void()>& callback) {
    if (callback) callback();
}
}  // namespace

void DragCheckerOG::OnBeginDrag(engine::PointerEventData& eventData) {
    origin = {eventData.position.x, eventData.position.y, 0.0f};
}

void DragCheckerOG::OnEndDrag(engine::PointerEventData& eventData) {
    const engine::Vector2 end = eventData.position;
    // The axes are tested separately: from (100, 200) to (130, 180) runs DragToRight, then
    // DragToBottom.
    if (end.x > origin.x) Run(DragToRight);
    if (end.x < origin.x) Run(DragToLeft);
    if (end.y > origin.y) Run(DragToTop);
    if (end.y < origin.y) Run(DragToBottom);
}
