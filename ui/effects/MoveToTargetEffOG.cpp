/*
 * Registers MoveToTargetEffOG on top of MoveToTargetEff, adding no fields of its own.
 */
#include "ui/effects/MoveToTargetEffOG.h"

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<MoveToTargetEffOG, MoveToTargetEff>();
}  // namespace
