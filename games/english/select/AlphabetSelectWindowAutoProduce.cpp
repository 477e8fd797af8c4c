/*
 * Adds the currency text and its add button to the choice window, and keeps the text in step with
 * MoneyManager from DoInit to DoDestroy.
 */
#include "games/english/select/AlphabetSelectWindowAutoProduce.h"

#include "core/economy/MoneyManager.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "hub/slots/HubSlots.h"
#include "hub/windows/ChildBinder.h"
#include "hub/wrap/OtherGameWrap.h"
#include "ui/input/ZinClickComponentOG.h"

namespace {
const bool kRegistered = engine::RegisterComponent<AlphabetSelectWindowAutoProduce, EnglishChoiceWindow>();
}  // namespace

void AlphabetSelectWindowAutoProduce::DoInit() {
    EnglishChoiceWindow::DoInit();
    txtMoney = ChildBinder::Get<engine::Text>(this, "money/diamond/txtMoney");
    btnAddMoney = ChildBinder::Get<ZinClickComponentOG>(this, "money/diamond/btnAddMoney");
    // Neither callback captures this window, so the banner call does not depend on the window
    // still being there when the shop closes.
    SetOnClick(btnAddMoney.Get(), [] {
        OtherGameWrap::OpenGetDiamondWindow([] { HubSlots::AdsWrap::ShowBanner(); }, kShopEntry);
    });
    // DoDestroy removes this same object and method pair, so the two lines must change together.
    MoneyManager::inst().OnMoneyChange.Add(this, &AlphabetSelectWindowAutoProduce::OnMoneyChange);
}

void AlphabetSelectWindowAutoProduce::DoDestroy() {
    MoneyManager::inst().OnMoneyChange.Remove(this, &AlphabetSelectWindowAutoProduce::OnMoneyChange);
    EnglishChoiceWindow::DoDestroy();
}

void AlphabetSelectWindowAutoProduce::freshMoney() {
    SetText(txtMoney.Get(), MoneyManager::inst().GetMoney(MoneyManager::Money1));
}
