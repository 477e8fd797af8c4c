#pragma once
// A UI element that follows the pointer while dragged. Begin and step are governed by the guide-mode gate
// (UIManager::CanMutually); the end is not. A drop found during the drag (IsDragingCheck) or at its end
// reports OnDragEndEvent(position, true) after the target's OnFill ran; a drop during the drag also sets
// CanDrag false, so the release reports nothing. Positions handed out are the pointer's screen position.
// The element stays where it was released: putting it back is the game's work.

#include <any>

#include "engine/base/Event.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/input/EventInterfaces.h"
#include "engine/scene/Component.h"

class DragDropManager;

class ZinDragComponent : public engine::Component,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
    ENGINE_COMPONENT(ZinDragComponent)

public:
    // False stops every reaction.
    bool CanDrag = true;
    // Run the drop test on every drag step, not only at the end.
    bool IsDragingCheck = false;
    int FillGroup = 0;
    engine::Event<engine::Vector2> OnDragStartEvent;
    engine::Event<engine::Vector2> OnDragEvent;
    // (position, isFill: a target took the element)
    engine::Event<engine::Vector2, bool> OnDragEndEvent;
    // Tests drops; without one no drop is ever found.
    DragDropManager* Manager = nullptr;
    std::any data;

    void SetManager(DragDropManager* manager) { Manager = manager; }
    // Puts the dragged object under the pointer on the plane of the UI root (its own root canvas when
    // there is no UI root); false when the point is off that plane.
    static bool MoveToPointer(engine::Component& dragged, engine::PointerEventData& eventData);
    // The world position the drop test measures.
    virtual engine::Vector3 GetPosition() const;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    // Whether the gate lets this element's begin and steps through.
    bool GateAllows() const;
    // After the element (or its copy) moved: the drop test when IsDragingCheck, else OnDragEvent.
    void AfterMove(engine::Vector2 position);
};
