#pragma once
// Scales its object down on wide landscape screens, once, when created: maxScale at 4:3 (and for every
// portrait screen), minScale at 16:9, linear between.

#include "engine/scene/Component.h"

class ZinSizeScaler : public engine::Component {
    ENGINE_COMPONENT(ZinSizeScaler)

public:
    float minScale = 0.85f;
    float maxScale = 1.0f;

    void Awake() override;
};
