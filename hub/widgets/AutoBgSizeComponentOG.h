#pragma once
// Makes a picture cover its box (the map pictures, the claw's head): as AutoIconSizeComponentOG, with
// k = min(W / w, H / h). With onlyMinAuto a picture larger than the box both ways keeps its own size.

#include "hub/widgets/AutoIconSizeComponentOG.h"

class AutoBgSizeComponentOG : public AutoIconSizeComponentOG {
    ENGINE_COMPONENT(AutoBgSizeComponentOG)

public:
    bool onlyMinAuto = false;

protected:
    bool FitSize(engine::Vector2 pic, engine::Vector2 box, engine::Vector2& out) const override;
};
