/*
 * Sets the world angles in LateUpdate, so a turn the parent made earlier in the frame does not
 * carry over to this object.
 */
#include "games/math/weight/LockRotation.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

namespace {
const bool kRegistered = engine::RegisterComponent<LockRotation>(
    [](engine::TypeBuilder<LockRotation>& type) { type.Field("rotation", &LockRotation::rotation); });
}  // namespace

void LockRotation::LateUpdate() {
    transform()->SetEulerAngles(rotation);
}
