#pragma once
// Follows another object each frame at an offset, optionally turned to face it.

#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class LockObj : public engine::Component {
    ENGINE_COMPONENT(LockObj)

public:
    engine::Ref<engine::Transform> target;
    engine::Vector3 distance;
    // Follow in local coordinates (else world).
    bool isLocalPosition = true;
    bool isLookAt = false;

    void Update() override;
};
