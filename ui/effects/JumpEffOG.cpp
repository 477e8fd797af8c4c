/*
 * Registers JumpEffOG on top of JumpEff, adding no fields of its own.
 */
#include "ui/effects/JumpEffOG.h"

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<JumpEffOG, JumpEff>();
}  // namespace
