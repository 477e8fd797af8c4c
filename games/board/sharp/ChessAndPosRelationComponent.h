#pragma once
// One tic-tac-toe cell: its coordinates, its click area and the mark it shows.

#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "games/board/skins/ChessSkinGroupData.h"

class SharpChessComponent;
class ZinClickComponentOG;

class ChessAndPosRelationComponent : public engine::Component {
    ENGINE_COMPONENT(ChessAndPosRelationComponent)

public:
    int x = 0;
    int y = 0;
    engine::Ref<ZinClickComponentOG> posBtn;
    engine::Ref<engine::GameObject> chessGo;
    engine::Ref<SharpChessComponent> chess;
    bool isShowing = false;
    engine::Event<ChessAndPosRelationComponent*> OnClickBtn;

    // The mark's piece (added when missing) with the skin groups; its picture is chessGo's first child's.
    void Init(const std::vector<ChessSkinGroupData>& skins);
    // Shows the mark of entry group, or hides it.
    void ResetState(bool show, int group);

    void Awake() override;
};
