#pragma once
// Moves the object by Distance (world space) and scales it to the uniform local scale Scale over Time; the
// x axis decides the step of all three.

#include "core/gameplay/KvTransform.h"
#include "engine/base/Vector3.h"

class KvTransformPositionAndScale : public KvTransform {
    ENGINE_COMPONENT(KvTransformPositionAndScale)

public:
    engine::Vector3 Distance{0.0f, -0.5f, 0.0f};
    float Scale = 0.0f;
    engine::Vector3 stepDistance;
    float stepScale = 0.0f;

protected:
    void TranformStep() override;
    void StartLogic() override;
    void EndLogic() override {}
};
