/*
 * Shows a group's games and passes clicks on to the opener. SetDataAndShow keeps its own copy of
 * the list, because clicks and unlock events later redraw from datas without the caller. Each
 * redraw first sets the content pivot for the row count, then wraps the game pointers for the base
 * list.
 */
#include "hub/lists/CommonGameGroupWindow.h"

#include "engine/gui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "ui/lists/ZinListItem.h"
#include "ui/lists/ZinListView.h"

namespace {
const bool kRegistered = engine::RegisterComponent<CommonGameGroupWindow, CommonListWindowBase>();
}  // namespace

void CommonGameGroupWindow::SetDataAndShow(const OtherGameMgr::GameList& _datas,
                                           std::function<void(const std::shared_ptr<OtherGame>&)> _OnClickItem) {
    OnClickItem = std::move(_OnClickItem);
    datas = _datas;
    RefreshList(&datas, true);
    Show();
}

void CommonGameGroupWindow::RefreshList(const OtherGameMgr::GameList* titleKeys, bool playTween) {
    if (!titleKeys) return;
    SetContentPivot(static_cast<int>(titleKeys->size()));
    // Each element is wrapped in std::any as the shared pointer itself, the exact type that the
    // row's SetData and OnClickListItem cast back to.
    const std::vector<std::any> rows(titleKeys->begin(), titleKeys->end());
    CommonListWindowBase::RefreshList(&rows, playTween);
}

void CommonGameGroupWindow::SetContentPivot(int rows) {
    ZinListView* view = list.Get();
    if (!view) return;
    view->InitList();
    engine::RectTransform* content = view->content.Get();
    auto* box = dynamic_cast<engine::RectTransform*>(view->transform());
    if (!content || !box) return;
    float itemHeight = 0.0f;
    if (ZinListItem* item = view->item.Get())
        if (auto* rt = dynamic_cast<engine::RectTransform*>(item->transform())) itemHeight = rt->rect().height;
    float spacing = 0.0f;
    if (auto* layout = dynamic_cast<engine::HorizontalOrVerticalLayoutGroup*>(view->layoutGroup.Get()))
        spacing = layout->spacing();
    // One spacing is counted per row. With rows of 100, spacing 10 and a box of 500, 4 rows need
    // 440 and stay centred, 5 need 550 and start at the top; an exact fit is centred.
    const bool overflows = static_cast<float>(rows) * (itemHeight + spacing) > box->rect().height;
    content->SetPivot({0.0f, overflows ? 1.0f : 0.5f});
}

void CommonGameGroupWindow::OnClickListItem(ZinListItem* item) {
    std::shared_ptr<OtherGame> row;
    if (item)
        if (const auto* game = std::any_cast<std::shared_ptr<OtherGame>>(&item->data)) row = *game;
    if (OnClickItem) OnClickItem(row);
    // Redrawn after the callback, so a lock state it changed shows at once; no entry tween, as the
    // list is already open.
    RefreshList(&datas, false);
}

void CommonGameGroupWindow::DoHide() {
    // The base goes first to take the unlock listener off before the object is destroyed.
    CommonListWindowBase::DoHide();
    engine::Destroy(gameObject());
}
