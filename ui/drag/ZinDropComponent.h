#pragma once
// A drop target: takes dragged elements of its FillGroup (-1: any group) while CanFill.

#include <any>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

class DragDropManager;
class ZinDragComponent;

class ZinDropComponent : public engine::Component {
    ENGINE_COMPONENT(ZinDropComponent)

public:
    bool CanFill = true;
    int FillGroup = -1;
    // The element dropped on this target.
    engine::Event<ZinDragComponent*> OnFill;
    DragDropManager* manger = nullptr;
    std::any data;
    std::any customObject;

    // Stores the manager and registers with it.
    void SetManager(DragDropManager* manager);
    // Fills the target by program: raises OnFill.
    void BeFill(ZinDragComponent* dragged) { OnFill.Invoke(dragged); }
};
