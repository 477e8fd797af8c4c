/*
 * Registers the abstract tween component, which has no fields to load.
 */
#include "core/gameplay/TweenPlayable.h"

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<TweenPlayable>();
}  // namespace
