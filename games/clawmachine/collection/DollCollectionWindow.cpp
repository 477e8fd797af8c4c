/*
 * Fills the list from DollMgr's sorted dolls on show and refreshes single cells when a doll is
 * unlocked.
 */
#include "games/clawmachine/collection/DollCollectionWindow.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "ui/input/ZinClickComponentOG.h"
#include "games/clawmachine/collection/DollCollectionListItem.h"
#include "games/clawmachine/data/DollMgr.h"
#include "ui/lists/ZinListViewPlus.h"

namespace {
const bool kRegistered = engine::RegisterComponent<DollCollectionWindow, DollCollectionWindowAutoProduce>();
}  // namespace

void DollCollectionWindow::DoInit() {
    // The base call binds btnClose and list by path, so it must come before they are used.
    DollCollectionWindowAutoProduce::DoInit();
    SetOnClick(btnClose.Get(), [this] { Hide(); });
}

void DollCollectionWindow::DoShow() {
    DollMgr& mgr = DollMgr::inst();
    mgr.OnUnlockDoll.Add(this, &DollCollectionWindow::OnUnlockDoll);
    if (ZinListViewPlus* view = list.Get()) view->SetData(mgr.dollsSort, true);
}

void DollCollectionWindow::DoHide() {
    // Pairs with the Add in DoShow. The window is destroyed next, and a handler left behind would
    // be called on a dead object.
    DollMgr::inst().OnUnlockDoll.RemoveOwner(this);
    engine::Destroy(gameObject());
}

void DollCollectionWindow::OnUnlockDoll(int dollId) {
    ZinListViewPlus* view = list.Get();
    if (!view) return;
    for (const auto& ref : view->items) {
        // AddDoll records the doll before raising the event, so Fresh already reads it as owned
        // here.
        auto* cell = dynamic_cast<DollCollectionListItem*>(ref.Get());
        if (cell && cell->doll && cell->doll->id == dollId) cell->Fresh();
    }
}
