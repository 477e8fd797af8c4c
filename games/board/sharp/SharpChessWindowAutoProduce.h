/*
 * Declares the references to the window's children, which DoInit fills and the derived window
 * uses.
 */
#pragma once
// The binding half of the tic-tac-toe window: its children by path.

#include "ui/window/AutoUnLoadOnDestroyWindow.h"

// Forward declarations keep the piece, badge and skin headers out of this one; code that uses the
// objects includes them itself.
class ChessSkins;
class PlayerIcon;
class SharpChessComponent;

class SharpChessWindowAutoProduce : public AutoUnLoadOnDestroyWindow {
    ENGINE_COMPONENT(SharpChessWindowAutoProduce)

public:
    engine::Ref<engine::GameObject> top;
    engine::Ref<ZinClickComponentOG> btnGuide;
    engine::Ref<engine::GameObject> btn_se;
    engine::Ref<ZinClickComponentOG> btnCloseR;
    engine::Ref<ZinClickComponentOG> btnSkin;
    engine::Ref<PlayerIcon> p1;
    engine::Ref<PlayerIcon> p2;
    engine::Ref<SharpChessComponent> p1Chess;
    engine::Ref<SharpChessComponent> p2Chess;
    engine::Ref<engine::Transform> chessesCol;
    engine::Ref<engine::GameObject> hidePlayerCtrl;
    engine::Ref<engine::Transform> startPos;
    engine::Ref<engine::Transform> endPos;
    engine::Ref<ChessSkins> skins;

protected:
    // An override has to call this before it reads any reference above.
    void DoInit() override;
};
