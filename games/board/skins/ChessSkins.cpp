/*
 * Registers the ChessSkins component and exposes its group list to layouts.
 */
#include "games/board/skins/ChessSkins.h"

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ChessSkins>(
    [](engine::TypeBuilder<ChessSkins>& type) { type.Field("skins", &ChessSkins::skins); });
}  // namespace
