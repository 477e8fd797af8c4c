/*
 * Sends each request about an item to MoneyManager or ItemManager, depending on the range its id
 * falls in. Names come from ItemManager for currencies too, so a currency needs an item row to be
 * named or to get a shortage tip. Spending checks and takes the amount in one call, and a failed
 * spend can end in ShowNoEnougt.
 */
#include "hub/catalogue/ItemMgrWrap.h"

#include "core/economy/ItemManager.h"
#include "core/economy/MoneyManager.h"
#include "core/language/LanguageManager.h"
#include "hub/dialogs/UnlockDialog.h"
#include "hub/wrap/OtherGameWrap.h"
#include "ui/message/MessageBoxManager.h"

namespace {

constexpr float kTipSeconds = 1.5f;

// The currency number is the distance from the first currency id: 20003 gives 20003 - 20001 = 2.
MoneyManager::MoneyType MoneyTypeOf(int id) {
    return static_cast<MoneyManager::MoneyType>(ItemMgrWrap::ItemIdToMoneyType(id));
}

}  // namespace

std::string ItemMgrWrap::GetItemName(int itemId) {
    return LanguageManager::inst().GetTxt(ItemManager::inst().GetItemName(itemId));
}

void ItemMgrWrap::AddItem(int id, int count) {
    if (IsMoneyId(id)) {
        auto& money = MoneyManager::inst();
        money.AddMoney(count, MoneyTypeOf(id));
        money.Save();
        return;
    }
    ItemManager::inst().AddItem(id, count);
}

bool ItemMgrWrap::UseItem(int id, int count, std::string_view entry, bool save, bool showTips) {
    bool ok = false;
    if (IsMoneyId(id)) {
        if (id == kDiamondId) OtherGameWrap::SendEvent("USE_DIAMOND_" + std::string(entry));
        auto& money = MoneyManager::inst();
        // The balance is tested first, so UseMoney is not reached when too little is held. With
        // save false the spend is made but Save is not called here.
        ok = money.IsEnoughMoney(count, MoneyTypeOf(id)) && money.UseMoney(count, MoneyTypeOf(id));
        if (ok && save) money.Save();
    } else {
        ok = ItemManager::inst().UseItem(id, count, save);
    }
    if (!ok && showTips) ShowNoEnougt(id);
    return ok;
}

void ItemMgrWrap::ShowNoEnougt(int id) {
    // Without a row there is no name to put into the text.
    if (!ItemManager::inst().GetItem(id)) return;
    const std::string text = UnlockDialog::Fill(LanguageManager::inst().GetTxt("[{0}]不足"), {GetItemName(id)});
    MessageBoxManager::inst().ShowMessageTip(text, kTipSeconds);
}

bool ItemMgrWrap::IsItemEngouh(int id, int count) {
    if (IsMoneyId(id)) return MoneyManager::inst().IsEnoughMoney(count, MoneyTypeOf(id));
    return ItemManager::inst().GetItemCount(id) >= count;
}
