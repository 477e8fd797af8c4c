/*
 * Looks up each child of the home screen by a fixed path and stores it in its Ref, ready for the
 * deriving class.
 */
#include "hub/home/MainPanelAutoProduce.h"

#include "engine/scene/ComponentRegistry.h"
#include "hub/windows/ChildBinder.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/tween/ZinTweenPos.h"
#include "ui/widgets/SeBtnOG.h"

namespace {
const bool kRegistered = engine::RegisterComponent<MainPanelAutoProduce, Window>();
}  // namespace

void MainPanelAutoProduce::DoInit() {
    // The paths repeat the layout's node names, so moving or renaming a node there needs the same
    // change here.
    leftTw = ChildBinder::Get<ZinTweenPos>(this, "top/topLeftP/left");
    btnMoreGame = ChildBinder::Get<ZinClickComponentOG>(this, "top/topLeftP/left/btnMoreGame");
    btnStar = ChildBinder::Get<ZinClickComponentOG>(this, "top/topLeftP/left/btnStar");
    btn_se = ChildBinder::Get<SeBtnOG>(this, "top/topLeftP/left/btn_se");
    btnTuJian = ChildBinder::Get<ZinClickComponentOG>(this, "top/topLeftP/left/btnTuJian");
    // Each difficulty button sits in a parent of the same name, hence the doubled last part: the
    // path leads to the inner node.
    btnEasy = ChildBinder::Get<ZinClickComponentOG>(this, "games/btnEasy/btnEasy");
    btnNormal = ChildBinder::Get<ZinClickComponentOG>(this, "games/btnNormal/btnNormal");
    btnHard = ChildBinder::Get<ZinClickComponentOG>(this, "games/btnHard/btnHard");
}
