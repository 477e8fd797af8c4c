#pragma once
// Drags a copy of its element instead of the element: the copy is made under clonerParent when the drag
// begins (the element's own parent, with a warning, when none is set), follows the pointer with the
// pointer's screen coordinates used directly as world coordinates, and is measured by the drop test. It
// stays after the drag; the game flies it home (ClonerBackAni) or drops it (SetCloneNull).

#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/drag/ZinDragComponent.h"

class ZinDragCloneComponent : public ZinDragComponent {
    ENGINE_COMPONENT(ZinDragCloneComponent)

public:
    engine::Ref<engine::Transform> clonerParent;
    // The copy's own ZinDragCloneComponent is removed.
    bool clonerNoDragCom = true;
    // On a copy that keeps its component: the element that made it.
    engine::Ref<ZinDragCloneComponent> cloneSrc;
    // The current copy.
    engine::Ref<engine::GameObject> cloner;

    void SetClonerParent(engine::Transform* parent) { clonerParent = parent; }
    // Destroys the copy first with destroy; forgets it in both cases.
    void SetCloneNull(bool destroy);
    // Flies the copy to the element in sec seconds (world space, linear); at the end the copy is forgotten
    // (when it is still the current one), callBack runs, and the copy is destroyed.
    void ClonerBackAni(float sec, std::function<void()> callBack);

    engine::Vector3 GetPosition() const override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
};
