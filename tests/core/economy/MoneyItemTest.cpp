/*
 * Checks that MoneyManager and ItemManager change a balance, store it and announce it as one
 * operation, or do none of these when a request is refused. The fixture records both the managers'
 * own callbacks and the dispatcher's events in one list, so a test can compare what was raised and
 * in which order. Changes are also read back from the preferences as text. Both managers meet in
 * UseItem, which pays with money when the id is a currency.
 */
#include <gtest/gtest.h>

#include "core/economy/ItemManager.h"
#include "core/economy/MoneyManager.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/LogCapture.h"
#include "tests/core/economy/EconomyFixture.h"

namespace {

class MoneyItemTest : public EconomyFixture {
protected:
    MoneyItemTest() {
        // Both managers load before the listeners are attached, so the recorded list starts with
        // the changes a test makes.
        money.Init();
        items.Init();
        // The plus sign turns the lambda into a plain function pointer. It can capture nothing,
        // which works because the events list is static.
        money.OnMoneyChange.Add(+[](int typ, int change) { events.push_back("cb money " + std::to_string(typ) + "," + std::to_string(change)); });
        items.OnItemCountChange.Add(+[](int id, int change) { events.push_back("cb count " + std::to_string(id) + "," + std::to_string(change)); });
        items.OnUseItem.Add(+[](int id, int count) { events.push_back("cb use " + std::to_string(id) + "," + std::to_string(count)); });
        ListenDispatcher({"OnMoneyChange", "OnItemCountChange", "OnUseItem"});
    }
    // These references are bound once, when the fixture is built. A test that resets the
    // singletons has to call inst() again instead of using them.
    MoneyManager& money = MoneyManager::inst();
    ItemManager& items = ItemManager::inst();
};

TEST_F(MoneyItemTest, KeysCarryTheProductName) {
    EXPECT_EQ(money.CacheName, "Brambly_Moneys");
    EXPECT_EQ(items.CacheName, "Brambly_Items");
}

TEST_F(MoneyItemTest, PaymentsTakeExactlyTheBalanceAndNeverMore) {
    money.AddMoney(10, MoneyManager::Money1);
    // Drops the events of the deposit above, leaving only those of the payments.
    events.clear();
    struct Case {
        int use;
        bool ok;
        int left;
        std::vector<std::string> raised;
    };
    // The cases share one balance and depend on their order: 11 of 10 is refused, 10 empties it,
    // then 1 is refused. Paying 0 succeeds on an empty balance and is still announced, with a
    // change of 0.
    const Case cases[] = {
        {11, false, 10, {}},
        {-3, false, 10, {}},
        {10, true, 0, {"cb money 0,-10", "OnMoneyChange 0,-10"}},
        {1, false, 0, {}},
        {0, true, 0, {"cb money 0,0", "OnMoneyChange 0,0"}},
    };
    engine::testing::LogCapture log;
    for (const auto& c : cases) {
        events.clear();
        EXPECT_EQ(money.UseMoney(c.use, MoneyManager::Money1), c.ok) << c.use;
        EXPECT_EQ(money.GetMoney(MoneyManager::Money1), c.left) << c.use;
        EXPECT_EQ(events, c.raised) << c.use;
    }
    EXPECT_TRUE(log.HasError("MoneyManager: UseMoney of a negative amount"));
    EXPECT_FALSE(money.IsEnoughMoney(1, MoneyManager::Money1));
    EXPECT_TRUE(money.IsEnoughMoney(0, MoneyManager::Money1));
}

TEST_F(MoneyItemTest, BalancesAreStoredWhenTheyChangeInInsertionOrder) {
    money.AddMoney(3, MoneyManager::Tool);
    // Tool has key 1 and was added first, so it stays ahead of key 0 in the text. Later changes
    // rewrite a value in place.
    EXPECT_EQ(engine::Prefs::GetString("Brambly_Moneys"), "1,3|");
    money.AddMoney(120, MoneyManager::Money1);
    EXPECT_EQ(engine::Prefs::GetString("Brambly_Moneys"), "1,3|0,120|");
    EXPECT_TRUE(money.UseMoney(20, MoneyManager::Money1));
    EXPECT_EQ(engine::Prefs::GetString("Brambly_Moneys"), "1,3|0,100|");
    EXPECT_EQ(events, (std::vector<std::string>{"cb money 1,3", "OnMoneyChange 1,3", "cb money 0,120",
                                                "OnMoneyChange 0,120", "cb money 0,-20", "OnMoneyChange 0,-20"}));
}

TEST_F(MoneyItemTest, SavedBalancesLoadAndAbsentOnesAreZero) {
    EXPECT_EQ(money.GetMoney(MoneyManager::DollCoin), 0);
    engine::Prefs::SetString("Brambly_Moneys", "0,120|");
    // A second Init reads the store again, picking up the text written just before.
    money.Init();
    EXPECT_EQ(money.GetMoney(MoneyManager::Money1), 120);
    EXPECT_EQ(money.GetMoney(MoneyManager::Tool), 0);
}

TEST_F(MoneyItemTest, AMoneyManagerUsedBeforeInitReadsTheStoreFirst) {
    // Gives a manager that has not had Init called. The saved 50 must be read before 5 is added;
    // otherwise the write would replace the saved balance with 5.
    SingletonRegistry::ResetForTests();
    engine::Prefs::SetString("Brambly_Moneys", "0,50|");
    engine::testing::LogCapture log;
    MoneyManager::inst().AddMoney(5, MoneyManager::Money1);
    EXPECT_EQ(MoneyManager::inst().GetMoney(MoneyManager::Money1), 55);
    EXPECT_EQ(engine::Prefs::GetString("Brambly_Moneys"), "0,55|");
    EXPECT_TRUE(log.HasError("MoneyManager: used before Init"));
}

TEST_F(MoneyItemTest, EveryItemAdditionIsReportedAndStored) {
    items.AddItem(1001, 2);  // first of its id
    items.AddItem(1001, 3);
    EXPECT_EQ(items.GetItemCount(1001), 5);
    EXPECT_EQ(engine::Prefs::GetString("Brambly_Items"), "1001,5|");
    // For each change the manager's own callback comes before the dispatcher's event.
    EXPECT_EQ(events, (std::vector<std::string>{"cb count 1001,2", "OnItemCountChange 1001,2", "cb count 1001,3",
                                                "OnItemCountChange 1001,3"}));
}

TEST_F(MoneyItemTest, UsingItemsAndCurrencies) {
    items.AddItem(1001, 2);
    money.AddMoney(10, MoneyManager::Money1);
    events.clear();
    struct Case {
        int id, count;
        bool ok;
        std::vector<std::string> raised;
    };
    // Run in order on 2 of item 1001 and 10 of the currency. Id 20001 draws on Money1: taking 4
    // leaves 6, so the next request for 7 fails. A refusal raises nothing, and paying with a
    // currency raises the money events but no use event.
    const Case cases[] = {
        {1002, 1, false, {}},  // not held
        {1001, 3, false, {}},  // too few
        {1001, -1, false, {}},
        {1001, 2, true, {"cb count 1001,-2", "OnItemCountChange 1001,-2", "cb use 1001,2", "OnUseItem 1001,2"}},
        {20001, 4, true, {"cb money 0,-4", "OnMoneyChange 0,-4"}},  // a currency takes money, not items
        {20001, 7, false, {}},
    };
    engine::testing::LogCapture log;
    for (const auto& c : cases) {
        events.clear();
        EXPECT_EQ(items.UseItem(c.id, c.count, false), c.ok) << c.id << " x" << c.count;
        EXPECT_EQ(events, c.raised) << c.id << " x" << c.count;
    }
    EXPECT_EQ(items.GetItemCount(1001), 0);
    // The entry is kept at 0 rather than erased, and is stored that way too.
    EXPECT_TRUE(items.itemCounts.contains(1001));  // used up stays as 0
    EXPECT_EQ(items.GetItemCount(20001), 0);
    EXPECT_EQ(money.GetMoney(MoneyManager::Money1), 6);
    EXPECT_EQ(engine::Prefs::GetString("Brambly_Items"), "1001,0|");
    EXPECT_EQ(engine::Prefs::GetString("Brambly_Moneys"), "0,6|");
}

TEST_F(MoneyItemTest, TableLookupsAndIdRanges) {
    EXPECT_EQ(items.GetItemName(1001), "闪亮星星");
    EXPECT_EQ(items.GetItemDesc(1002), "balloon");
    // An unknown id gives an empty name and a null item, so callers of GetItem have to check the
    // pointer.
    EXPECT_EQ(items.GetItemName(999), "");
    EXPECT_EQ(items.GetItem(999), nullptr);
    EXPECT_EQ(ItemManager::GetIcon(20001), "Item/20001");
    EXPECT_EQ(items.GetItemIdsByType(ItemManager::Normal), (std::vector<int>{1001, 1002}));
    EXPECT_EQ(items.GetItemIdsByType(ItemManager::Skin), (std::vector<int>{1001, 10005, 1002}));
    // Both ends of each range belong to it, so the cases sit on the borders: 10000 is normal and
    // 10001 a skin, 20000 a skin and 20001 money. Past 30000 an id is in no range.
    const std::tuple<int, bool, bool, bool> ranges[] = {
        {1, true, false, false},      {10000, true, false, false}, {10001, false, true, false},
        {20000, false, true, false},  {20001, false, false, true}, {30000, false, false, true},
        {30001, false, false, false},
    };
    for (const auto& [id, normal, skin, isMoney] : ranges) {
        EXPECT_EQ(ItemManager::IsNormalItem(id), normal) << id;
        EXPECT_EQ(ItemManager::IsSkin(id), skin) << id;
        EXPECT_EQ(ItemManager::IsMoney(id), isMoney) << id;
    }
}

}  // namespace
