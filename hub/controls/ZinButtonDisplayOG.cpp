/*
 * Swaps two objects on pointer events and reports press and release with the button's own object.
 * The look is changed before the event is raised, so a handler already finds it updated.
 */
#include "hub/controls/ZinButtonDisplayOG.h"

#include "core/utils/UtilsGameObject.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ZinButtonDisplayOG, ZinClickComponentOG>(
    [](engine::TypeBuilder<ZinButtonDisplayOG>& type) {
        type.Field("normalObj", &ZinButtonDisplayOG::normalObj);
        type.Field("downObj", &ZinButtonDisplayOG::downObj);
    });
}  // namespace

void ZinButtonDisplayOG::ShowLook(bool down) {
    UtilsGameObject::SetActive(normalObj.Get(), !down);
    UtilsGameObject::SetActive(downObj.Get(), down);
}

void ZinButtonDisplayOG::OnPointerDown(engine::PointerEventData&) {
    ShowLook(true);
    OnDown.Invoke(gameObject());
}

void ZinButtonDisplayOG::OnPointerUp(engine::PointerEventData&) {
    ShowLook(false);
    OnUp.Invoke(gameObject());
}

// No check is made that a press came first, so OnUp can arrive without a matching OnDown, or twice
// when a press leaves and is then lifted. Handlers have to bear the repeat.
void ZinButtonDisplayOG::OnPointerExit(engine::PointerEventData&) {
    ShowLook(false);
    OnUp.Invoke(gameObject());
}
