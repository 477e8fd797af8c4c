/*
 * Registers CoroutinesManagerOG with the engine during static initialisation; its behaviour comes
 * from DelayedCallHost.
 */
#include "core/timers/CoroutinesManagerOG.h"

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<CoroutinesManagerOG>();
}  // namespace
