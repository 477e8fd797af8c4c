/*
 * Keeps the level rows and the opener's two callbacks, replacing all three at each opening so that
 * a reused window holds nothing from the previous game. Rows are stored before drawing, and an
 * unlock swaps them for freshly built ones.
 */
#include "hub/lists/CommonLvlWindow.h"

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<CommonLvlWindow, CommonListWindowBase>();
}  // namespace

void CommonLvlWindow::SetDataAndShow(Rows _datas, std::function<void(ZinListItem*)> _OnClickItem,
                                     std::function<Rows()> _OnUnlockUpdateDatas) {
    datas = std::move(_datas);
    OnClickItem = std::move(_OnClickItem);
    OnUnlockUpdateDatas = std::move(_OnUnlockUpdateDatas);
    RefreshList(&datas, true);
    Show();
}

void CommonLvlWindow::OnClickListItem(ZinListItem* item) {
    if (OnClickItem) OnClickItem(item);
}

void CommonLvlWindow::OnUnlock() {
    if (!OnUnlockUpdateDatas) return;
    datas = OnUnlockUpdateDatas();
    RefreshList(&datas, false);
}
