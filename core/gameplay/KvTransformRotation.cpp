/*
 * Turns by an equal share of the angle difference each step, reading the angles afresh and wrapped
 * to one range every time.
 */
#include "core/gameplay/KvTransformRotation.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<KvTransformRotation, KvTransform>(
    [](auto& type) { type.Field("Rotation", &KvTransformRotation::Rotation); });

// fmod keeps the sign, so -30 stays -30 and becomes 330 here.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    return d < 0.0f ? d + 360.0f : d;
}
}  // namespace

engine::Vector3 KvTransformRotation::CurrentAngles() const {
    engine::Vector3 e = transform()->localEulerAngles();
    return {Wrap360(e.x), Wrap360(e.y), Wrap360(e.z)};
}

void KvTransformRotation::StartLogic() {
    if (stepCount == 0) stepCount = 1;
    // From 350 to 10 in 25 steps this gives -13.6 degrees a step.
    stepRotation = (Rotation - CurrentAngles()) / static_cast<float>(stepCount);
}

void KvTransformRotation::TranformStep() {
    transform()->SetLocalEulerAngles(CurrentAngles() + stepRotation);
    CountStep();
}
