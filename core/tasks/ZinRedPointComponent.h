#pragma once
// Shows a badge on screen: its objects (its own object when none are set) are shown while badge `type` is on,
// from creation until destruction.

#include <any>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class ZinRedPointComponent : public engine::Component {
    ENGINE_COMPONENT(ZinRedPointComponent)
public:
    int type = -1;  // the badge id; "redPointType" in layouts
    std::vector<engine::Ref<engine::GameObject>> objs;

    // Shows or hides the objects by the badge's stored state (after the caller gave it its type).
    void ResetState();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnRedPointChange(const std::any& payload);
    void ShowObjs(bool show);
};
