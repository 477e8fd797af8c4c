/*
 * Hands a trigger event on only when checking is on and a callback is set.
 */
#include "games/clawmachine/claw/DollClampCollider.h"

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<DollClampCollider>();
}  // namespace

void DollClampCollider::OnTriggerEnter2D(engine::Collider2D* other) {
    if (CanCheckTrigger && OnTriggerEnter) OnTriggerEnter(other);
}
