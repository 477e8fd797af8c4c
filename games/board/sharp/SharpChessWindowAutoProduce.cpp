/*
 * Fills the window's references by looking up each child by its path. SharpChessWindow calls this
 * DoInit at the start of its own, then attaches clicks, cells and skins to what was found.
 */
#include "games/board/sharp/SharpChessWindowAutoProduce.h"

#include "engine/scene/ComponentRegistry.h"
#include "games/board/seats/PlayerIcon.h"
#include "games/board/sharp/SharpChessComponent.h"
#include "games/board/skins/ChessSkins.h"
#include "hub/windows/ChildBinder.h"
#include "ui/input/ZinClickComponentOG.h"

namespace {
// Initialised for its side effect: registering the class together with its base.
const bool kRegistered = engine::RegisterComponent<SharpChessWindowAutoProduce, AutoUnLoadOnDestroyWindow>();
}  // namespace

void SharpChessWindowAutoProduce::DoInit() {
    // Paths are plain strings, so renaming or moving a child in the scene needs the same change
    // here; the compiler cannot notice a mismatch.
    top = ChildBinder::Get<engine::GameObject>(this, "topMenu/top");
    btnGuide = ChildBinder::Get<ZinClickComponentOG>(this, "topMenu/top/btnGuide");
    btn_se = ChildBinder::Get<engine::GameObject>(this, "topMenu/top/btn_se");
    btnCloseR = ChildBinder::Get<ZinClickComponentOG>(this, "topMenu/top/btnCloseR");
    btnSkin = ChildBinder::Get<ZinClickComponentOG>(this, "topMenu/top/btnSkin");
    p1 = ChildBinder::Get<PlayerIcon>(this, "center/player/p1");
    p2 = ChildBinder::Get<PlayerIcon>(this, "center/player/p2");
    p1Chess = ChildBinder::Get<SharpChessComponent>(this, "center/player/p1/p1Chess");
    p2Chess = ChildBinder::Get<SharpChessComponent>(this, "center/player/p2/p2Chess");
    // Bound as a Transform because the window walks its children to collect the cells.
    chessesCol = ChildBinder::Get<engine::Transform>(this, "center/chess/road/chessesCol");
    hidePlayerCtrl = ChildBinder::Get<engine::GameObject>(this, "center/chess/hidePlayerCtrl");
    startPos = ChildBinder::Get<engine::Transform>(this, "center/chess/startPos");
    endPos = ChildBinder::Get<engine::Transform>(this, "center/chess/endPos");
    skins = ChildBinder::Get<ChessSkins>(this, "skins");
}
