#pragma once
// Finds what is under a pointer for the event system. Raycasters register while enabled; the event system
// asks them all and sorts the hits (see EventSystem::RaycastAll).

#include <climits>
#include <vector>

#include "engine/input/RaycastResult.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;
class PointerEventData;

class BaseRaycaster : public Component {
    ENGINE_COMPONENT(BaseRaycaster)

public:
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    // The camera whose screen the hits are in; null for screen overlays.
    virtual Camera* eventCamera() const = 0;
    // Raycasters with higher priorities are on top.
    virtual int sortOrderPriority() const { return INT_MIN; }
    virtual int renderOrderPriority() const { return INT_MIN; }

    void OnEnable() override;
    void OnDisable() override;

    static const std::vector<Ref<BaseRaycaster>>& all();
};

}  // namespace engine
