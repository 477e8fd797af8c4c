#pragma once
// Turns the object to the local Euler angles Rotation (degrees) over Time, by the plain difference of the
// 0-to-360 readings: from 350 to 10 degrees it turns back through 340.

#include "core/gameplay/KvTransform.h"
#include "engine/base/Vector3.h"

class KvTransformRotation : public KvTransform {
    ENGINE_COMPONENT(KvTransformRotation)

public:
    engine::Vector3 Rotation{0.0f, -0.5f, 0.0f};
    // Degrees a step.
    engine::Vector3 stepRotation;

protected:
    void TranformStep() override;
    void StartLogic() override;

private:
    engine::Vector3 CurrentAngles() const;
};
