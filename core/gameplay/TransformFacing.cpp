/*
 * Turns the direction to the target into a z angle: a target straight to the right gives -90
 * degrees. Any x or y tilt is reset to 0.
 */
#include "core/gameplay/TransformFacing.h"

#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/base/Quaternion.h"
#include "engine/scene/Transform.h"

void TransformFacing::FaceUp(engine::Transform* transform, engine::Vector3 worldTarget) {
    if (!transform) return;
    engine::Vector3 d = worldTarget - transform->position();
    // Too short a direction has no usable angle, so the old rotation stays.
    if (d.x * d.x + d.y * d.y <= 1e-10f) return;
    // Angle of the direction measured from +y, counter-clockwise.
    float degrees = std::atan2(-d.x, d.y) * engine::Mathf::Rad2Deg;
    transform->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, degrees));
}
