/*
 * Ties a cell's tap to its coordinates and its mark to a piece component. Awake passes a tap on
 * with the cell as the argument, so one handler can read x and y from it. Init has to run before
 * ResetState, as it sets the piece that picks the picture.
 */
#include "games/board/sharp/ChessAndPosRelationComponent.h"

#include "engine/gui/Image.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "games/board/sharp/SharpChessComponent.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/window/Window.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ChessAndPosRelationComponent>(
    [](engine::TypeBuilder<ChessAndPosRelationComponent>& type) {
        type.Field("x", &ChessAndPosRelationComponent::x);
        type.Field("y", &ChessAndPosRelationComponent::y);
        type.Field("posBtn", &ChessAndPosRelationComponent::posBtn);
        type.Field("chessGo", &ChessAndPosRelationComponent::chessGo);
    });
}  // namespace

void ChessAndPosRelationComponent::Awake() {
    if (!posBtn) posBtn = gameObject()->GetComponent<ZinClickComponentOG>();
    Window::SetOnClick(posBtn.Get(), [this] { OnClickBtn.Invoke(this); });
}

void ChessAndPosRelationComponent::Init(const std::vector<ChessSkinGroupData>& skins) {
    engine::GameObject* go = chessGo.Get();
    if (!go) return;
    SharpChessComponent* piece = go->GetComponent<SharpChessComponent>();
    // Added only when missing, so a second Init reuses the piece and just gives it the new skins.
    if (!piece) piece = go->AddComponent<SharpChessComponent>();
    piece->Init(skins);
    // The check keeps GetChild(0) from being asked of a mark without children; the piece's icon is
    // then left as it is.
    if (go->transform()->childCount() > 0)
        piece->icon = go->transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>();
    chess = piece;
}

void ChessAndPosRelationComponent::ResetState(bool show, int group) {
    isShowing = show;
    Window::SetActive(chessGo.Get(), show);
    // The group matters only when showing; before Init has set chess, the mark object is switched
    // on but no picture is chosen.
    if (show)
        if (SharpChessComponent* piece = chess.Get()) piece->Show(group);
}
