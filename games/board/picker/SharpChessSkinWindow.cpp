/*
 * Registers the window under its base; its behaviour is inherited from ChessSkinSelectWindow.
 */
#include "games/board/picker/SharpChessSkinWindow.h"

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<SharpChessSkinWindow, ChessSkinSelectWindow>();
}  // namespace
