/*
 * Places the object at the target's position plus distance each frame, then turns it, so the
 * facing is measured from the new place. Without a target the object stays as it is.
 */
#include "core/gameplay/LockObj.h"

#include "core/gameplay/TransformFacing.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<LockObj>([](auto& type) {
    type.Field("target", &LockObj::target);
    type.Field("distance", &LockObj::distance);
    type.Field("isLocalPosition", &LockObj::isLocalPosition);
    type.Field("isLookAt", &LockObj::isLookAt);
});
}  // namespace

void LockObj::Update() {
    engine::Transform* followed = target.Get();
    if (!followed) return;
    if (isLocalPosition) {
        transform()->SetLocalPosition(followed->localPosition() + distance);
    } else {
        transform()->SetPosition(followed->position() + distance);
    }
    // Facing works in world space, even when the position was followed in local coordinates.
    if (isLookAt) TransformFacing::FaceUp(transform(), followed->position());
}
