/*
 * Looks up the window's children by their paths in the layout and keeps them as references.
 */
#include "games/clawmachine/collection/DollCollectionWindowAutoProduce.h"

#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "hub/windows/ChildBinder.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/lists/ZinListViewPlus.h"

namespace {
const bool kRegistered = engine::RegisterComponent<DollCollectionWindowAutoProduce, AutoUnLoadOnDestroyWindow>();
}  // namespace

// Runs through the derived window's DoInit. A child renamed or moved in the layout needs its path
// changed here too.
void DollCollectionWindowAutoProduce::DoInit() {
    bg = ChildBinder::Get<engine::GameObject>(this, "bg");
    btnClose = ChildBinder::Get<ZinClickComponentOG>(this, "top/topPar/top/btnCloseR");
    hintTxt = ChildBinder::Get<engine::Text>(this, "top/topPar/top/hint/hintTxt");
    list = ChildBinder::Get<ZinListViewPlus>(this, "list");
}
