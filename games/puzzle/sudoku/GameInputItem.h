#pragma once
// A tile of the sudoku number pad (older list family): one digit shown as its picture. Its click object is
// a GameInputButton on the tile itself, so a drag moves the tile.

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "ui/lists/ListItem.h"

namespace engine {
class Sprite;
class Text;
}  // namespace engine
class AutoIconSizeComponentOG;
class GameInputButton;

class GameInputItem : public ListItem {
    ENGINE_COMPONENT(GameInputItem)

public:
    static inline std::function<std::shared_ptr<engine::Sprite>(const std::string& path, int digit)> GetItemIcon;

    int number = 0;
    engine::Ref<engine::Text> txt;
    engine::Ref<AutoIconSizeComponentOG> icon;

    // The datum is the digit.
    void OnDisplay(const std::any& datum) override;
    // Draws the digit's picture again (a new picture group).
    void Refresh();
    GameInputButton* button() const;
};
