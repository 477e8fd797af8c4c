/*
 * Spreads a move and a uniform scale change over the same stepCount, both worked out once at the
 * start.
 */
#include "core/gameplay/KvTransformPositionAndScale.h"

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<KvTransformPositionAndScale, KvTransform>([](auto& type) {
    type.Field("Distance", &KvTransformPositionAndScale::Distance);
    type.Field("Scale", &KvTransformPositionAndScale::Scale);
});
}  // namespace

void KvTransformPositionAndScale::StartLogic() {
    const float steps = static_cast<float>(stepCount);
    stepDistance = stepCount != 0 ? Distance / steps : engine::Vector3::zero();
    // From scale 1 to 0 in 25 steps this is -0.04 a step; y and z end at Scale only if they began
    // equal to x.
    stepScale = stepCount != 0 ? (Scale - transform()->localScale().x) / steps : 0.0f;
}

void KvTransformPositionAndScale::TranformStep() {
    transform()->SetPosition(transform()->position() + stepDistance);
    transform()->SetLocalScale(transform()->localScale() + engine::Vector3(stepScale, stepScale, stepScale));
    CountStep();
}
