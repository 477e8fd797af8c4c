/*
 * Stores which entry to show and draws it from the current skin group.
 */
#include "games/board/sharp/SharpChessComponent.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "games/board/path/ChessSkinChoice.h"

namespace {
const bool kRegistered = engine::RegisterComponent<SharpChessComponent, ChessComponent>();
}  // namespace

void SharpChessComponent::Show(int group) {
    index = group;
    gameObject()->SetActive(true);
    FreshSkin();
}

void SharpChessComponent::FreshSkin() {
    // With no current group the piece keeps the picture it has.
    if (const ChessSkinGroupData* g = ChessSkinChoice::Current(skins, SKIN_KEY)) SetSkin(*g);
}
