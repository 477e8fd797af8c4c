/*
 * Registers the effect component with its number as the field "id".
 */
#include "core/gameplay/BownEffect.h"

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<BownEffect>([](auto& type) { type.Field("id", &BownEffect::id); });
}  // namespace
