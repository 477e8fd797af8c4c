/*
 * Fills the window's references to its child objects and components, looking each one up by its
 * path in the layout. The paths must match the layout's node names and nesting, so a node renamed
 * or moved there needs the same change here. AnimalChessWindow overrides DoInit too, so its
 * version has to run this one before it uses any of these references.
 */
#include "games/board/animalchess/AnimalChessWindowAutoProduce.h"

#include "engine/scene/ComponentRegistry.h"
#include "games/board/seats/PlayerIcon.h"
#include "hub/windows/ChildBinder.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/lists/ListView.h"

namespace {
// The constant exists for its initialiser, which registers the component during static
// initialisation.
const bool kRegistered = engine::RegisterComponent<AnimalChessWindowAutoProduce, AutoUnLoadOnDestroyWindow>();
}  // namespace

void AnimalChessWindowAutoProduce::DoInit() {
    top = ChildBinder::Get<engine::GameObject>(this, "topMenu/top");
    btnBack = ChildBinder::Get<ZinClickComponentOG>(this, "topMenu/top/btnBack");
    btnSetting = ChildBinder::Get<ZinClickComponentOG>(this, "topMenu/top/btnSetting");
    btnGuide = ChildBinder::Get<ZinClickComponentOG>(this, "topMenu/top/btnGuide");
    guide = ChildBinder::Get<ListView>(this, "center/guide");
    p1 = ChildBinder::Get<PlayerIcon>(this, "center/player/p1");
    p2 = ChildBinder::Get<PlayerIcon>(this, "center/player/p2");
    listNull = ChildBinder::Get<ListView>(this, "center/chess/listNull");
    list = ChildBinder::Get<ListView>(this, "center/chess/list");
    hidePlayerCtrl = ChildBinder::Get<engine::GameObject>(this, "center/chess/hidePlayerCtrl");
    startPos = ChildBinder::Get<engine::Transform>(this, "center/chess/startPos");
    endPos = ChildBinder::Get<engine::Transform>(this, "center/chess/endPos");
}
