/*
 * Shows the listen groups in the shared choice list and opens the listen quiz on the one clicked.
 * SetDataAndShow stores the groups, and DoTop later fills the list from them. A clicked index is
 * used directly in data, so the list and data must keep the same order.
 */
#include "games/english/select/AlphabetSelectGroupWindow.h"

#include "engine/scene/ComponentRegistry.h"
#include "games/english/quiz/EnglishListenWindow.h"
#include "hub/slots/HubSlots.h"
#include "hub/windows/ChildBinder.h"
#include "ui/lists/ZinListView.h"

namespace {
const bool kRegistered = engine::RegisterComponent<AlphabetSelectGroupWindow, EnglishChoiceWindow>();
}  // namespace

void AlphabetSelectGroupWindow::DoInit() {
    EnglishChoiceWindow::DoInit();
    layout = ChildBinder::Get<engine::GameObject>(this, "Scroll View/Viewport/item/tw/btn/layout");
}

void AlphabetSelectGroupWindow::SetDataAndShow(OtherGameType ogt, std::vector<EnglishUnitDataGroup> groups) {
    type = ogt;
    data = std::move(groups);
    isFirstEnter = true;
    ShowByTransform({});
}

void AlphabetSelectGroupWindow::DoShow() {
    EnglishChoiceWindow::DoShow();
    HubSlots::AdsWrap::ShowBanner();
}

void AlphabetSelectGroupWindow::DoTop() {
    if (ZinListView* view = list.Get()) view->SetData(data, isFirstEnter);
    // Comes after SetData because it walks the list's items and clears isFirstEnter, which SetData
    // still reads. At 0.1 a step the third item waits 0.3 seconds.
    EnterItems(kEnterStep);
    freshStar();
}

void AlphabetSelectGroupWindow::OnClickItem(int index) {
    if (type != OtherGameType::ListenUnit || index < 0 || index >= static_cast<int>(data.size())) return;
    const EnglishUnitDataGroup& group = data[static_cast<std::size_t>(index)];
    EnglishListenWindow::inst()->SetDataAndShow(type, group.list, group.group, 0, true, 0, kAnswers);
}
