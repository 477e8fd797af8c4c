#pragma once
// Pushes content below a notch: once, in the frame after each enable, the target's top edge is set
// normalTop (normal device) or adpateTop (elongated screen) below the top of its parent.

#include "engine/gui/RectTransform.h"
#include "engine/scene/Component.h"

class UIPosAdapter : public engine::Component {
    ENGINE_COMPONENT(UIPosAdapter)

public:
    // With the flag every device counts as normal.
    bool isOnlyIos = true;
    int normalTop = 0;
    int adpateTop = 80;
    // Kept for layouts; not read.
    float needAdapteWHRate = 0.5f;
    // The element moved; its own rectangle when not set.
    engine::Ref<engine::RectTransform> target;
    bool isSeted = false;

    // Sets the top offset now.
    void Adapt();

    void OnEnable() override;
    void Update() override;

private:
    int enabledFrame_ = 0;
};
