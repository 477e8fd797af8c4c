#pragma once
// Keeps its object at fixed world angles every frame, so pans and things stay upright while the beam turns.

#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"

class LockRotation : public engine::Component {
    ENGINE_COMPONENT(LockRotation)

public:
    engine::Vector3 rotation;

    void Start() override { LateUpdate(); }
    void LateUpdate() override;
};
