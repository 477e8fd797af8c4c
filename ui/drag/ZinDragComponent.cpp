/*
 * Moves the element with the pointer and turns drag input into start, step and end events. OnDrag
 * places the element first and then calls AfterMove, so the drop test sees the new position.
 * CanDrag links the steps to the release: a drop found on the way clears it, and OnEndDrag then
 * stays silent.
 */
#include "ui/drag/ZinDragComponent.h"

#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/RectTransformUtility.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/drag/DragDropManager.h"
#include "ui/window/UIManager.h"

namespace {

const bool kRegistered = engine::RegisterComponent<ZinDragComponent>([](auto& type) {
    type.Field("CanDrag", &ZinDragComponent::CanDrag);
    type.Field("IsDragingCheck", &ZinDragComponent::IsDragingCheck);
    type.Field("FillGroup", &ZinDragComponent::FillGroup);
});

}  // namespace

engine::Vector3 ZinDragComponent::GetPosition() const {
    return transform()->position();
}

bool ZinDragComponent::GateAllows() const {
    return UIManager::inst().CanMutually(gameObject());
}

void ZinDragComponent::OnBeginDrag(engine::PointerEventData& e) {
    if (!CanDrag || !GateAllows()) return;
    OnDragStartEvent.Invoke(e.position);
}

bool ZinDragComponent::MoveToPointer(engine::Component& dragged, engine::PointerEventData& e) {
    engine::Canvas* root = UIManager::inst().canvas.Get();
    if (!root) {
        // The fallback climbs from the nearest canvas above the object to that canvas's root.
        if (auto* own = dragged.GetComponentInParent<engine::Canvas>()) root = own->rootCanvas();
    }
    auto* plane = root ? dynamic_cast<engine::RectTransform*>(root->transform()) : nullptr;
    engine::Vector3 world;
    // The null test comes first because the conversion dereferences plane; on failure the object
    // keeps its position.
    if (!plane ||
        !engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*plane, e.position, e.pressEventCamera(), world))
        return false;
    dragged.transform()->SetPosition(world);
    return true;
}

void ZinDragComponent::OnDrag(engine::PointerEventData& e) {
    if (!CanDrag || !GateAllows()) return;
    // The result is not used: when the point cannot be placed, the drop test and events still run
    // with the element at its previous position.
    MoveToPointer(*this, e);
    AfterMove(e.position);
}

void ZinDragComponent::AfterMove(engine::Vector2 position) {
    if (IsDragingCheck && Manager && Manager->CheckDropMulti(this)) {
        // Cleared before the event, so a listener that sets CanDrag true again, to allow another
        // drag, is not overruled.
        CanDrag = false;
        OnDragEndEvent.Invoke(position, true);
        return;
    }
    OnDragEvent.Invoke(position);
}

void ZinDragComponent::OnEndDrag(engine::PointerEventData& e) {
    // The gate is not asked here, so a drag that began before the gate closed still gets its end
    // event.
    if (!CanDrag) return;
    // The test runs at release whatever IsDragingCheck says; without a Manager isFill is false.
    bool isFill = Manager && Manager->CheckDropMulti(this);
    OnDragEndEvent.Invoke(e.position, isFill);
}
