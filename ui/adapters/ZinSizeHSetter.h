#pragma once
// Blends its UI element's height between a value for the 1920 reference height and one for tall screens,
// once, before its first frame: over UI heights 1920 to 2339. The width stays.

#include "engine/scene/Component.h"

class ZinSizeHSetter : public engine::Component {
    ENGINE_COMPONENT(ZinSizeHSetter)

public:
    float v2_1920 = 0.0f;
    float v2_2339 = 0.0f;
    // Kept for layouts; not read.
    float maxH = 0.0f;
    float minH = 0.0f;
    float w = 0.0f;

    void Start() override;
};
