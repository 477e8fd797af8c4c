/*
 * Runs the head-skin picker from opening to closing. DoShow subscribes to unlock events, fills the
 * list and plays the panel tween forward; a tap or an unlock event ends in Select, which redraws
 * the cells and stores the choice in DollMgr. Close plays the same tween in reverse and its end
 * handler calls Hide, so isHiding guards the time in between.
 */
#include "games/clawmachine/heads/DollHeadSelectWindow.h"

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "ui/input/ZinClickComponentOG.h"
#include "games/clawmachine/data/DollMgr.h"
#include "games/clawmachine/heads/DollHeadListItem.h"
#include "hub/skins/OtherGameSkinMgr.h"
#include "ui/lists/ZinListView.h"
#include "ui/tween/UtilsTween.h"
#include "ui/tween/ZinTweenScale.h"

namespace {
const bool kRegistered = engine::RegisterComponent<DollHeadSelectWindow, DollHeadSelectWindowAutoProduce>();
}  // namespace

void DollHeadSelectWindow::DoInit() {
    DollHeadSelectWindowAutoProduce::DoInit();
    SetOnClick(btnClose.Get(), [this] { Close(); });
    if (ZinListView* list = listHead.Get()) list->OnItemClick = [this](ZinListItem* item) { ClickItem(item); };
}

void DollHeadSelectWindow::DoShow() {
    isHiding = false;
    OtherGameSkinMgr& skins = OtherGameSkinMgr::inst();
    // Paired with RemoveOwner in DoHide; without that the manager would keep a callback to a
    // destroyed window.
    skins.OnUnlockSkin.Add(this, &DollHeadSelectWindow::OnUnlockSkin);
    curId = DollMgr::inst().CurHeadSkin;
    if (ZinListView* list = listHead.Get()) {
        list->SetData(skins.GetSkins(DollMgr::headSkinGroup), true);
        for (const auto& ref : list->items)
            if (auto* cell = dynamic_cast<DollHeadListItem*>(ref.Get()))
                cell->SetSelected(cell->skin && cell->skin->id == curId);
    }
    if (ZinTweenScale* pop = tw.Get()) {
        // Opening and closing share this tween, so a closing handler still set on it would hide
        // the window once the opening finished.
        UtilsTween::SetTweenFinishEvent(pop, {});
        pop->isRever = false;
        pop->Stop();
        pop->Play();
    }
}

void DollHeadSelectWindow::DoHide() {
    OtherGameSkinMgr::inst().OnUnlockSkin.RemoveOwner(this);
    engine::Destroy(gameObject());
}

void DollHeadSelectWindow::Close() {
    // A second close while the panel scales out would restart the tween.
    if (isHiding) return;
    isHiding = true;
    ZinTweenScale* pop = tw.Get();
    if (!pop) {
        Hide();
        return;
    }
    // The window may be gone by the time the tween ends, so the handler holds a Ref and checks it.
    engine::Ref<DollHeadSelectWindow> self(this);
    UtilsTween::SetTweenFinishEvent(pop, [self](ZinTweenBase* tween) {
        UtilsTween::SetTweenFinishEvent(tween, {});
        if (DollHeadSelectWindow* w = self.Get()) w->Hide();
    });
    pop->Stop();
    pop->isRever = true;
    pop->Play();
}

void DollHeadSelectWindow::ClickItem(ZinListItem* item) {
    auto* cell = dynamic_cast<DollHeadListItem*>(item);
    // Taps during the closing tween are dropped, so the choice cannot change on a panel that is
    // leaving.
    if (!cell || !cell->skin || isHiding) return;
    if (OtherGameSkinMgr::inst().IsUnlock(cell->skin)) {
        Select(cell->skin->id);
        return;
    }
    if (OnNeedUnlockSkin) {
        OnNeedUnlockSkin(cell->skin);
    } else {
        engine::LogError("DollHeadSelectWindow: no unlock question set; the skin stays locked");
    }
}

void DollHeadSelectWindow::Select(int skinId) {
    if (ZinListView* list = listHead.Get()) {
        for (const auto& ref : list->items) {
            auto* cell = dynamic_cast<DollHeadListItem*>(ref.Get());
            if (!cell) continue;
            // The skin may have been unlocked since SetData filled the cell, so the lock is read
            // again along with the mark.
            cell->FreshLock();
            cell->SetSelected(cell->skin && cell->skin->id == skinId);
        }
    }
    DollMgr::inst().SetHeadSkin(skinId);
}

void DollHeadSelectWindow::OnUnlockSkin(const std::string& key) {
    auto row = OtherGameSkinMgr::inst().GetSkinData(key);
    // The event carries a skin key of whatever group was unlocked; a skin outside the head group
    // must not become the claw's head.
    if (!row || row->group != DollMgr::headSkinGroup) return;
    Select(row->id);
}
