#pragma once
// A tic-tac-toe mark on a cell or beside a badge: a board piece that draws its entry of the skin group saved
// under "Chess_Skin_SHARP".

#include <string_view>
#include <vector>

#include "games/board/path/ChessComponent.h"
#include "games/board/skins/ChessSkinGroupData.h"

class SharpChessComponent : public ChessComponent {
    ENGINE_COMPONENT(SharpChessComponent)

public:
    static constexpr std::string_view SKIN_KEY = "Chess_Skin_SHARP";

    std::vector<ChessSkinGroupData> skins;

    void Init(std::vector<ChessSkinGroupData> _skins) { skins = std::move(_skins); }
    // Shows entry group of the current skin group.
    void Show(int group);
    // Draws the current skin group again with the entry it shows.
    void FreshSkin();
};
