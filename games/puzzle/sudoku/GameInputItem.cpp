/*
 * Shows a pad digit as a picture obtained through the shared GetItemIcon callback, which OnDisplay
 * and later redraws both reach through Refresh.
 */
#include "games/puzzle/sudoku/GameInputItem.h"

#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "games/puzzle/sudoku/GameInputButton.h"
#include "hub/widgets/AutoIconSizeComponentOG.h"

namespace {
const bool kRegistered = engine::RegisterComponent<GameInputItem, ListItem>([](auto& type) {
    type.Field("txt", &GameInputItem::txt);
    type.Field("icon", &GameInputItem::icon);
});
}  // namespace

void GameInputItem::OnDisplay(const std::any& datum) {
    ListItem::OnDisplay(datum);
    const int* digit = std::any_cast<int>(&datum);
    // A datum that is not an int counts as digit 0.
    number = digit ? *digit : 0;
    Refresh();
}

void GameInputItem::Refresh() {
    if (engine::Text* t = txt.Get()) t->gameObject()->SetActive(false);
    // Without a GetItemIcon callback the sprite is set to null.
    if (AutoIconSizeComponentOG* i = icon.Get()) i->SetSprite(GetItemIcon ? GetItemIcon("", number) : nullptr);
}

GameInputButton* GameInputItem::button() const {
    return gameObject()->GetComponent<GameInputButton>();
}
