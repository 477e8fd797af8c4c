/*
 * Looks up the window's children by path, so a renamed or moved node in the layout must be changed
 * here too.
 */
#include "games/clawmachine/heads/DollHeadSelectWindowAutoProduce.h"

#include "engine/scene/ComponentRegistry.h"
#include "hub/windows/ChildBinder.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/lists/ZinListView.h"
#include "ui/tween/ZinTweenScale.h"

namespace {
const bool kRegistered = engine::RegisterComponent<DollHeadSelectWindowAutoProduce, AutoUnLoadOnDestroyWindow>();
}  // namespace

// A derived DoInit calls this first, since its click handlers attach to the refs set here.
void DollHeadSelectWindowAutoProduce::DoInit() {
    tw = ChildBinder::Get<ZinTweenScale>(this, "tw");
    listHead = ChildBinder::Get<ZinListView>(this, "tw/bg/listHead");
    btnClose = ChildBinder::Get<ZinClickComponentOG>(this, "tw/bg/btnClose");
}
