#pragma once
// Clips the graphics below to this element. SDL's renderer has no stencil, so the clip is the element's
// rectangle (its bounding box on screen) whatever the shape of its sprite; showMaskGraphic draws the
// element's own graphic or hides it. Pointers outside the rectangle do not hit what is below.

#include "engine/gui/UIBehaviour.h"

namespace engine {

class Mask : public UIBehaviour {
    ENGINE_COMPONENT(Mask)

public:
    unsigned uiKind() const override { return kMask; }
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool show);
    void OnEnable() override;
    void OnDisable() override;

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
