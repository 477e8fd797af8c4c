#pragma once
// Moves the object by Distance (world space) over Time.

#include "core/gameplay/KvTransform.h"
#include "engine/base/Vector3.h"

class KvTransformPosition : public KvTransform {
    ENGINE_COMPONENT(KvTransformPosition)

public:
    engine::Vector3 Distance{0.0f, -0.5f, 0.0f};
    engine::Vector3 stepDistance;

protected:
    void TranformStep() override;
    void StartLogic() override;
};
