#pragma once
// Sizes a bar over a notch: once, in the frame after each enable, the target's height becomes normalHeight
// (normal device) or adpateHeight (elongated screen); its width stays.

#include "engine/gui/RectTransform.h"
#include "engine/scene/Component.h"

class UITopAdapter : public engine::Component {
    ENGINE_COMPONENT(UITopAdapter)

public:
    // With the flag every device counts as normal.
    bool isOnlyIos = true;
    int normalHeight = 0;
    int adpateHeight = 80;
    // Kept for layouts; not read.
    float needAdapteWHRate = 0.5f;
    // The element sized; its own rectangle when not set.
    engine::Ref<engine::RectTransform> target;
    bool isSeted = false;

    // Sets the height now.
    void Adapt();
    // Layout-editing aid: gives the target a black image when it has none and anchors it at its top.
    void AutoSet();

    void OnEnable() override;
    void Update() override;

private:
    engine::RectTransform* Target() const;

    int enabledFrame_ = 0;
};
