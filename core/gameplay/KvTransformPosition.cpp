/*
 * Divides Distance by the stepCount that StartTransform sets before StartLogic, so Time 0.5 gives
 * 25 steps of -0.02 in y for the default Distance.
 */
#include "core/gameplay/KvTransformPosition.h"

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<KvTransformPosition, KvTransform>(
    [](auto& type) { type.Field("Distance", &KvTransformPosition::Distance); });
}  // namespace

void KvTransformPosition::StartLogic() {
    stepDistance = stepCount != 0 ? Distance / static_cast<float>(stepCount) : engine::Vector3::zero();
}

void KvTransformPosition::TranformStep() {
    transform()->SetPosition(transform()->position() + stepDistance);
    CountStep();
}
