#pragma once
// The skin groups of a board game, set on its window in the layout, in the order the skin carousel shows
// them; a group's index is what the game stores as its current skin.

#include <vector>

#include "engine/scene/Component.h"
#include "games/board/skins/ChessSkinGroupData.h"

class ChessSkins : public engine::Component {
    ENGINE_COMPONENT(ChessSkins)

public:
    std::vector<ChessSkinGroupData> skins;
};
