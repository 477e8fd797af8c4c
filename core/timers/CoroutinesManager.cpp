/*
 * Registers CoroutinesManager with the engine during static initialisation; its behaviour comes
 * from DelayedCallHost.
 */
#include "core/timers/CoroutinesManager.h"

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<CoroutinesManager>();
}  // namespace
