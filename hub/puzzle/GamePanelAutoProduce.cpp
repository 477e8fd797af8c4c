/*
 * Fills the window's references by looking up each child by its path when DoInit runs. The paths
 * must match the object names in the layout, so a child renamed or moved there needs its path
 * changed here too.
 */
#include "hub/puzzle/GamePanelAutoProduce.h"

#include "engine/scene/ComponentRegistry.h"
#include "hub/puzzle/PuzzleGame.h"
#include "hub/windows/ChildBinder.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/tween/ZinTweenPos.h"
#include "ui/widgets/SeBtnOG.h"

namespace {
const bool kRegistered = engine::RegisterComponent<GamePanelAutoProduce, Window>();
}  // namespace

// A derived window has to call this before it touches its children: GamePanel reads btnExit and
// games right after it.
void GamePanelAutoProduce::DoInit() {
    btnExit = ChildBinder::Get<ZinClickComponentOG>(this, "top/topLeftP/left/btnExit");
    games = ChildBinder::Get<PuzzleGame>(this, "games");
    leftTw = ChildBinder::Get<ZinTweenPos>(this, "top/topLeftP/left");
    btnStar = ChildBinder::Get<ZinClickComponentOG>(this, "top/topLeftP/left/btnStar");
    btn_se = ChildBinder::Get<SeBtnOG>(this, "top/topLeftP/left/btn_se");
    btnTuJian = ChildBinder::Get<ZinClickComponentOG>(this, "top/topLeftP/left/btnTuJian");
    btnCloseOrigin = ChildBinder::Get<ZinClickComponentOG>(this, "games/bg/btnCloseOrigin");
    top = ChildBinder::Get<engine::GameObject>(this, "games/top");
    target = ChildBinder::Get<engine::GameObject>(this, "target");
}
