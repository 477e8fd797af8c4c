/*
 * Registers the drop target's two layout fields and hands the target to its manager; a null
 * manager only clears the stored pointer.
 */
#include "ui/drag/ZinDropComponent.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/drag/DragDropManager.h"

namespace {

const bool kRegistered = engine::RegisterComponent<ZinDropComponent>([](auto& type) {
    type.Field("CanFill", &ZinDropComponent::CanFill);
    type.Field("FillGroup", &ZinDropComponent::FillGroup);
});

}  // namespace

void ZinDropComponent::SetManager(DragDropManager* manager) {
    manger = manager;
    if (manager) manager->AddDropper(this);
}
