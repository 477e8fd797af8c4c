/*
 * Lists the number units it is given and passes a clicked index to the caller's callback, opening
 * no window of its own.
 */
#include "games/english/select/NumberSelectWindow.h"

#include "engine/scene/ComponentRegistry.h"
#include "hub/slots/HubSlots.h"
#include "ui/lists/ZinListView.h"

namespace {
const bool kRegistered = engine::RegisterComponent<NumberSelectWindow, AlphabetSelectWindowAutoProduce>();
}  // namespace

void NumberSelectWindow::SetDataAndShow(OtherGameType ogt, std::vector<EnglishUnitData::Ptr> units,
                                        std::function<void(int)> onClick) {
    OnClickCustom = std::move(onClick);
    type = ogt;
    datas = std::move(units);
    isFirstEnter = true;
    ShowByTransform({});
}

void NumberSelectWindow::DoShow() {
    AlphabetSelectWindowAutoProduce::DoShow();
    HubSlots::AdsWrap::ShowBanner();
}

void NumberSelectWindow::DoTop() {
    freshMoney();
    freshStar();
    // datas is kept as a member because each DoTop fills the list from it again. isFirstEnter is
    // read here before EnterItems clears it.
    if (ZinListView* view = list.Get()) view->SetData(datas, isFirstEnter);
    EnterItems(kEnterStep);
}

void NumberSelectWindow::OnClickItem(int index) {
    if (OnClickCustom) OnClickCustom(index);
}
