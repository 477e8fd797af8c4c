#pragma once
// One entry of the food-chain strip beside the board: elephant, lion, tiger, leopard, wolf, dog, cat, rat and
// the elephant again, each beating the next (the BIGGER mark between them).

#include "ui/lists/ListItem.h"

namespace engine {
class Image;
}

class AnimalItem : public ListItem {
    ENGINE_COMPONENT(AnimalItem)

public:
    static constexpr int kEntries = 9;

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> bigger;

    // The animal an entry (0 to 8) shows.
    static int AnimalOf(int entry);
    // The datum is the entry (int).
    void OnDisplay(const std::any& datum) override;
};
