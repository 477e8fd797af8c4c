/*
 * Draws one link of the food-chain strip from its entry number: AnimalOf turns the entry into a
 * rank, which picks the sprite, and the mark towards the next animal is shown or hidden.
 */
#include "games/board/animalchess/AnimalItem.h"

#include <string>

#include "core/assets/SpriteDataMgr.h"
#include "engine/base/Log.h"
#include "engine/gui/Image.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/window/Window.h"

namespace {
const bool kRegistered = engine::RegisterComponent<AnimalItem, ListItem>([](engine::TypeBuilder<AnimalItem>& type) {
    type.Field("icon", &AnimalItem::icon);
    type.Field("bigger", &AnimalItem::bigger);
});
}  // namespace

// Ranks fall as entries rise: entry 0 gives 8 and entry 7 gives 1. Entry 8 would give 0, so it is
// mapped to 8 again.
int AnimalItem::AnimalOf(int entry) {
    // The last entry closes the chain: the rat beats the elephant.
    return entry == kEntries - 1 ? 8 : 8 - entry;
}

void AnimalItem::OnDisplay(const std::any& datum) {
    ListItem::OnDisplay(datum);
    const int* entry = std::any_cast<int>(&datum);
    if (!entry) engine::LogError("AnimalItem: the datum is not an entry number");
    const int a = entry ? *entry : 0;
    if (engine::Image* image = icon.Get())
        image->SetSprite(SpriteDataMgr::inst().GetSprite("animalChess_" + std::to_string(AnimalOf(a))));
    // The last entry has no neighbour to beat.
    Window::SetActive(bigger.Get(), a < kEntries - 1);
}
