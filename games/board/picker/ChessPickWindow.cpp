/*
 * Binds the counters and buttons, shows the diamond balance and ties the window's life to its
 * visibility. DoInit subscribes to the money event and, through ListenUnlock, lets a derived
 * window add its own subscription; DoDestroy ends both. The close button hides the window, and
 * DoHide then destroys its object.
 */
#include "games/board/picker/ChessPickWindow.h"

#include "core/economy/MoneyManager.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "hub/windows/ChildBinder.h"
#include "hub/wrap/OtherGameWrap.h"
#include "ui/input/ZinClickComponentOG.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ChessPickWindow, AutoUnLoadOnDestroyWindow>();
}  // namespace

void ChessPickWindow::DoInit() {
    btnCloseR = ChildBinder::Get<ZinClickComponentOG>(this, "btnCloseR");
    txtHint = ChildBinder::Get<engine::Text>(this, "money/hint/txtHint");
    btnAddHint = ChildBinder::Get<ZinClickComponentOG>(this, "money/hint/btnAddHint");
    txtMoney = ChildBinder::Get<engine::Text>(this, "money/diamond/txtMoney");
    btnAddMoney = ChildBinder::Get<ZinClickComponentOG>(this, "money/diamond/btnAddMoney");
    SetOnClick(btnCloseR.Get(), [this] { Hide(); });
    SetOnClick(btnAddMoney.Get(), [this] { OpenShop(); });
    SetOnClick(btnAddHint.Get(), [this] { OpenShop(); });
    // The event's two arguments are ignored: FreshMoney reads the Money1 balance itself, so the
    // text shows the current value and not a running sum.
    MoneyManager::inst().OnMoneyChange.Add(this, [this](int, int) { FreshMoney(); });
    ListenUnlock();
}

void ChessPickWindow::DoShow() {
    FreshMoney();
}

void ChessPickWindow::DoHide() {
    engine::Destroy(gameObject());
}

void ChessPickWindow::DoDestroy() {
    MoneyManager::inst().OnMoneyChange.RemoveOwner(this);
    // The derived window's listener is dropped before the base teardown, while the override can
    // still run.
    StopListeningUnlock();
    AutoUnLoadOnDestroyWindow::DoDestroy();
}

void ChessPickWindow::FreshMoney() {
    SetText(txtMoney.Get(), MoneyManager::inst().GetMoney(MoneyManager::Money1));
}

void ChessPickWindow::OpenShop() {
    OtherGameWrap::OpenGetDiamondWindow(ShopHideAction(), kShopEntry);
}
