/*
 * Registers UITopAdapterOG on top of UITopAdapter and adds no logic.
 */
#include "ui/adapters/UITopAdapterOG.h"

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<UITopAdapterOG, UITopAdapter>();
}  // namespace
