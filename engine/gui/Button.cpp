/*
 * Runs onClick for left clicks and submit events through one shared check, so both are ignored
 * while the button is inactive or not interactable.
 */
#include "engine/gui/Button.h"

#include "engine/input/PointerEventData.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {
const bool kRegistered = RegisterComponent<Button, Selectable>();
}

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

}  // namespace engine
