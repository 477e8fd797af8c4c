/*
 * Registers PuzzleItem with the component registry, with ZinListItem as its base.
 */
#include "hub/puzzle/PuzzleItem.h"

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<PuzzleItem, ZinListItem>();
}  // namespace
