#pragma once
// Keeps the machine loaded under this rectangle whole on every screen: each frame its first child is scaled
// evenly to fit the rectangle (never above maxScale). The machine's physics runs in the machine's own units,
// so the eggs behave the same at any scale.

#include "engine/base/Vector2.h"
#include "engine/scene/Component.h"

class DollMechineFit : public engine::Component {
    ENGINE_COMPONENT(DollMechineFit)

public:
    // The machine's size in its own units.
    engine::Vector2 designSize{1080, 1560};
    float maxScale = 1.0f;

    // The scale for a rectangle of that size; maxScale for a degenerate design size.
    float FitScale(engine::Vector2 area) const;

    void LateUpdate() override;
};
