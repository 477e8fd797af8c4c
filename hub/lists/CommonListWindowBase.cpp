/*
 * Runs the shared life of the hub's list windows: binding children, filling the list, and
 * following language, money and unlock events. DoInit subscribes to language and money until
 * DoDestroy, so a hidden window stays up to date, while the unlock event is held just from DoShow
 * to DoHide. Subclasses supply the event key, the shop entry and the reactions, and call the base
 * versions when they override these steps.
 */
#include "hub/lists/CommonListWindowBase.h"

#include <string>

#include "core/economy/MoneyManager.h"
#include "core/events/EventBroader.h"
#include "core/language/LanguageManager.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "hub/lists/CommonListItemBase.h"
#include "hub/windows/ChildBinder.h"
#include "hub/wrap/OtherGameWrap.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/lists/ZinListView.h"

namespace {
const bool kRegistered = engine::RegisterComponent<CommonListWindowBase, Window>();
}  // namespace

void CommonListWindowBase::DoInit() {
    btnCloseR = ChildBinder::Get<ZinClickComponentOG>(this, "btnCloseR");
    list = ChildBinder::Get<ZinListView>(this, "list");
    txtHint = ChildBinder::Get<engine::Text>(this, "money/hint/txtHint");
    btnAddHint = ChildBinder::Get<ZinClickComponentOG>(this, "money/hint/btnAddHint");
    txtMoney = ChildBinder::Get<engine::Text>(this, "money/diamond/txtMoney");
    btnAddMoney = ChildBinder::Get<ZinClickComponentOG>(this, "money/diamond/btnAddMoney");
    SetOnClick(btnCloseR.Get(), [this] { Hide(); });
    if (ZinListView* view = list.Get()) view->OnItemClick = [this](ZinListItem* item) { OnClickListItem(item); };
    // shopEntry() is virtual and is asked at each click, so the subclass decides the entry. Both
    // add buttons get a copy of this handler.
    auto openShop = [this] { OtherGameWrap::OpenGetDiamondWindow({}, std::string(shopEntry())); };
    SetOnClick(btnAddMoney.Get(), openShop);
    SetOnClick(btnAddHint.Get(), openShop);
    EventBroader::inst().AddEvent(LanguageManager::OnLanguageChangeKey, this, &CommonListWindowBase::OnLanguageChange);
    MoneyManager::inst().OnMoneyChange.Add(this, &CommonListWindowBase::OnMoneyChange);
}

// Each removal names the same key, object and method as its AddEvent or Add in DoInit; one left
// behind would call into a destroyed window.
void CommonListWindowBase::DoDestroy() {
    EventBroader::inst().RemoveEvent(LanguageManager::OnLanguageChangeKey, this,
                                     &CommonListWindowBase::OnLanguageChange);
    MoneyManager::inst().OnMoneyChange.Remove(this, &CommonListWindowBase::OnMoneyChange);
}

void CommonListWindowBase::DoShow() {
    // Read again at each opening, so the count is right even before the first change event.
    freshMoney();
    EventBroader::inst().AddEvent(unlockEvent(), this, &CommonListWindowBase::OnUnlockEvent);
}

void CommonListWindowBase::DoHide() {
    // unlockEvent() must return the same key here as in DoShow, or the listener stays registered
    // after hiding.
    EventBroader::inst().RemoveEvent(unlockEvent(), this, &CommonListWindowBase::OnUnlockEvent);
}

void CommonListWindowBase::RefreshList(const std::vector<std::any>* titleKeys, bool playTween) {
    ZinListView* view = list.Get();
    if (!titleKeys || !view) return;
    // Back to the first row only on a new fill, not when rows change under the child's finger.
    view->SetDataAny(*titleKeys, playTween);
    // Counted from the view after it took the data, since the loop walks the view's items. An
    // empty list skips the loop, so the division by n never meets zero.
    const int n = static_cast<int>(view->items.size());
    for (int i = 0; i < n; ++i) {
        auto* row = dynamic_cast<CommonListItemBase*>(view->GetItem(i));
        if (!row) continue;
        if (playTween) {
            // With 3 rows the durations are 0.1, 0.2 and 0.3 seconds: all start together and the
            // last row arrives last.
            row->PlayTween(kEntrySeconds * static_cast<float>(i + 1) / static_cast<float>(n));
        } else {
            // A refresh can come while the entry tween still runs; this puts the rows in place
            // instead of leaving them on their way.
            row->StopTween();
        }
    }
}

void CommonListWindowBase::freshMoney() {
    SetText(txtMoney.Get(), MoneyManager::inst().GetMoney(MoneyManager::Money1));
}

void CommonListWindowBase::OnLanguageChange(const std::any&) {
    // Titles are rewritten from their stored keys, without a new fill, so locks and tweens are
    // left alone.
    if (ZinListView* view = list.Get())
        for (const auto& ref : view->items)
            if (auto* row = dynamic_cast<CommonListItemBase*>(ref.Get())) row->RefreshTxt();
}

void CommonListWindowBase::OnUnlockEvent(const std::any&) {
    if (isShowing) OnUnlock();
}

// Both arguments are ignored: the total is read anew, not added up from changes.
void CommonListWindowBase::OnMoneyChange(int, int) {
    freshMoney();
}
