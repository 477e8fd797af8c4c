#pragma once
// Clips the graphics below to this element's rectangle (on screen, the rectangle's bounding box); pointers
// outside it do not hit them.

#include "engine/gui/UIBehaviour.h"

namespace engine {

class RectMask2D : public UIBehaviour {
    ENGINE_COMPONENT(RectMask2D)

public:
    unsigned uiKind() const override { return kRectMask; }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
