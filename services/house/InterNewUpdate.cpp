/*
 * Registers the component that forwards its Update to the OnUpdate callback, when one is set.
 */
#include "services/house/InterNewUpdate.h"

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<InterNewUpdate>();
}  // namespace
