/*
 * Registers UIPosAdapterOG on top of UIPosAdapter and adds no logic.
 */
#include "ui/adapters/UIPosAdapterOG.h"

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<UIPosAdapterOG, UIPosAdapter>();
}  // namespace
