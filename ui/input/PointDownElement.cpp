/*
 * Raises OnDown at the press itself, without waiting for the release, if UIManager accepts this
 * object.
 */
#include "ui/input/PointDownElement.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/window/UIManager.h"

namespace {

const bool kRegistered = engine::RegisterComponent<PointDownElement>();

}  // namespace

void PointDownElement::OnPointerDown(engine::PointerEventData& e) {
    if (UIManager::inst().CanMutually(gameObject())) OnDown.Invoke(&e);
}
