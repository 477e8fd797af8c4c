/*
 * Fills the window's references by looking its children up under fixed paths, so moving or
 * renaming a child in the window's template needs the same change here. The references are empty
 * until DoInit has run, which is why the derived window calls it before anything else.
 */
#include "games/clawmachine/windows/CatchDollWindowAutoProduce.h"

#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "games/clawmachine/reward/DollRewardComponent.h"
#include "hub/windows/ChildBinder.h"
#include "ui/input/ZinClickComponentOG.h"

namespace {
const bool kRegistered = engine::RegisterComponent<CatchDollWindowAutoProduce, AutoUnLoadOnDestroyWindow>();
}  // namespace

void CatchDollWindowAutoProduce::DoInit() {
    bg = ChildBinder::Get<engine::GameObject>(this, "bg/bg");
    mechineParent = ChildBinder::Get<engine::RectTransform>(this, "mechineParent");
    // This child is bound twice, here as the object and next as the reward component on it.
    rewardLayout = ChildBinder::Get<engine::GameObject>(this, "rewardLayout");
    rewardCom = ChildBinder::Get<DollRewardComponent>(this, "rewardLayout");
    btnClose = ChildBinder::Get<ZinClickComponentOG>(this, "top2/topPar/top/btnCloseR");
    txtTime = ChildBinder::Get<engine::Text>(this, "top2/topPar/top/time/txtTime");
    btnChange = ChildBinder::Get<ZinClickComponentOG>(this, "top2/topPar/top/time/btnChange");
    btnBg = ChildBinder::Get<ZinClickComponentOG>(this, "top2/topPar/btnBg");
    btnHead = ChildBinder::Get<ZinClickComponentOG>(this, "top2/topPar/btnHead");
}
