#pragma once
// Blends its UI element's size between a value for the 1920 reference height and one for tall screens, once,
// when created: over UI heights 1920 to 2339.

#include "engine/base/Vector2.h"
#include "engine/scene/Component.h"

class ZinSizeWHSetter : public engine::Component {
    ENGINE_COMPONENT(ZinSizeWHSetter)

public:
    engine::Vector2 v2_1920;
    engine::Vector2 v2_2339;
    // Kept for layouts; not read.
    float maxH = 0.0f;
    float minH = 0.0f;
    float w = 0.0f;

    void Awake() override;
};
