/*
 * Forwards a click only when UIManager accepts this object; listeners receive a pointer to the
 * caller's own event.
 */
#include "ui/input/PointClickElement.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/window/UIManager.h"

namespace {

const bool kRegistered = engine::RegisterComponent<PointClickElement>();

}  // namespace

void PointClickElement::OnPointerClick(engine::PointerEventData& e) {
    if (UIManager::inst().CanMutually(gameObject())) OnClick.Invoke(&e);
}
