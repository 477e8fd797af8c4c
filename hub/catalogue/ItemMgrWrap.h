#pragma once
// The one place that routes an item id: ids 20001 to 30000 are currencies of MoneyManager (currency type =
// id - 20001: 20001 diamonds, 20002 hints, 20003 claw-machine coins), every other id an item count of
// ItemManager.

#include <string>
#include <string_view>

class ItemMgrWrap {
public:
    static constexpr int kDiamondId = 20001;
    static constexpr int kFirstMoneyId = 20001;
    static constexpr int kLastMoneyId = 30000;

    static int MoneyTypeToItemId(int moneyType) { return moneyType + kFirstMoneyId; }
    static int ItemIdToMoneyType(int itemId) { return itemId - kFirstMoneyId; }
    static bool IsMoneyId(int itemId) { return itemId >= kFirstMoneyId && itemId <= kLastMoneyId; }

    // The item's name in the current language (empty for an id without row).
    static std::string GetItemName(int itemId);
    // Currencies are added and saved at once; other items are counted by ItemManager.
    static void AddItem(int id, int count);
    // Spends count when enough is held and returns whether it did. Diamonds first send "USE_DIAMOND_" + entry,
    // also when the spend then fails. On failure with showTips, the shortage tip.
    static bool UseItem(int id, int count, std::string_view entry, bool save, bool showTips);
    // The tip "[{0}]不足" with the item's name for 1.5 s; nothing for an id without row.
    static void ShowNoEnougt(int id);
    static bool IsItemEngouh(int id, int count);
};
