#pragma once
// A graphic that masks (Mask, RectMask2D) above it clip, unless maskable is off.

#include "engine/gui/Graphic.h"

namespace engine {

class MaskableGraphic : public Graphic {
    ENGINE_COMPONENT(MaskableGraphic)

public:
    bool maskable() const { return maskable_; }
    void SetMaskable(bool maskable);

private:
    bool maskable_ = true;
};

}  // namespace engine
