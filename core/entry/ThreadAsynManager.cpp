/*
 * Registers the component through a static initialiser, so no call is needed.
 */
#include "core/entry/ThreadAsynManager.h"

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ThreadAsynManager>();
}
