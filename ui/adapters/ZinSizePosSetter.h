#pragma once
// Blends its UI element's local position between a value for short screens and one for tall screens, once,
// when created: over UI heights 1440 to 2339 (see ScreenFit::UIHeight).

#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"

class ZinSizePosSetter : public engine::Component {
    ENGINE_COMPONENT(ZinSizePosSetter)

public:
    engine::Vector3 v3_1920;
    engine::Vector3 v3_2339;
    // Kept for layouts; not read.
    float maxH = 0.0f;
    float minH = 0.0f;
    float w = 0.0f;

    void Awake() override;
};
