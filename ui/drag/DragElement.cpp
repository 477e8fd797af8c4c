/*
 * Asks the gate anew for each event, so an end that arrives while the gate refuses is not passed
 * on. Listeners get a pointer to the caller's event data.
 */
#include "ui/drag/DragElement.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/window/UIManager.h"

namespace {

const bool kRegistered = engine::RegisterComponent<DragElement>();

}  // namespace

void DragElement::OnDrag(engine::PointerEventData& e) {
    if (UIManager::inst().CanMutually(gameObject())) OnDragEvent.Invoke(&e);
}

void DragElement::OnEndDrag(engine::PointerEventData& e) {
    if (UIManager::inst().CanMutually(gameObject())) OnDragEndEvent.Invoke(&e);
}
