/*
 * Holds the item rows by id and the count held of each, and books gains and uses. Init fills both
 * maps. A change to a count is made in memory, saved, and only then announced, so a handler that
 * asks for the count gets the new one. UseItem hands currency ids to MoneyManager, which keeps and
 * reports those balances itself.
 */
#include "core/economy/ItemManager.h"

#include <any>

#include "core/events/EventDispatcher.h"
#include "core/events/EventKey.h"
#include "core/economy/MoneyManager.h"
#include "core/utils/UtilsEvent.h"
#include "core/data/UtilsTableData.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"

namespace {
// The id that maps to money type 0; 20003 therefore becomes type 2, DollCoin.
constexpr int kFirstMoneyId = 20001;
}

// The product name is part of the key, so a changed name would look for the counts under another
// key.
ItemManager::ItemManager() : CacheName(engine::Application::productName() + "_Items") {}

void ItemManager::Init() {
    ReloadTable();
    ReloadUserData();
}

void ItemManager::ReloadTable() {
    items.clear();
    // Null rows are skipped, and of two rows with the same id the later one stays.
    for (const auto& row : ItemList::inst().list)
        if (row) items[row->id] = row;
}

void ItemManager::ReloadUserData() {
    itemCounts = UtilsTableData::GetIntIntDatasFromCache(CacheName);
    userDataRead_ = true;
}

// Writing before the counts were read would replace the stored ones.
void ItemManager::EnsureUserData() {
    if (userDataRead_) return;
    engine::LogError("ItemManager: counts used before Init; reading the saved counts now");
    // Also sets userDataRead_, so the error is logged once and not on each use.
    ReloadUserData();
}

std::shared_ptr<Item> ItemManager::GetItem(int id) const {
    return items.get(id, nullptr);
}

std::string ItemManager::GetItemName(int id) const {
    auto row = GetItem(id);
    return row ? row->name : std::string{};
}

std::string ItemManager::GetItemDesc(int id) const {
    auto row = GetItem(id);
    return row ? row->desc : std::string{};
}

std::string ItemManager::GetIcon(int id) {
    return "Item/" + std::to_string(id);
}

int ItemManager::GetItemCount(int id) {
    EnsureUserData();
    return itemCounts.get(id, 0);
}

std::vector<int> ItemManager::GetItemIdsByType(ItemType type) const {
    std::vector<int> out;
    for (const auto& [id, row] : items)
        if (id <= type) out.push_back(id);
    return out;
}

void ItemManager::AddItem(int id, int count) {
    EnsureUserData();
    itemCounts[id] += count;
    Save();
    // A first item of an id is a change too: counters showing 0 must hear of it.
    UtilsEvent::Excute(OnItemCountChange, id, count);
    EventDispatcher::inst().DispatchEvent(EventKey::OnItemCountChange, std::vector<int>{id, count});
}

bool ItemManager::UseItem(int id, int count, bool save) {
    // A negative count would pass the "enough held" test below and raise the count when
    // subtracted.
    if (count < 0) {
        engine::LogError(engine::Concat("ItemManager: UseItem of a negative count ", count, " of ", id));
        return false;
    }
    if (IsMoney(id)) {
        auto& money = MoneyManager::inst();
        bool ok = money.UseMoney(count, static_cast<MoneyManager::MoneyType>(id - kFirstMoneyId));
        // UseMoney has already stored the new balance through Changed; save asks for a further
        // write.
        if (ok && save) money.Save();
        // Currency uses end here, so they raise MoneyManager's events and none of the item events
        // below.
        return ok;
    }
    EnsureUserData();
    auto it = itemCounts.find(id);
    // An id that was never counted fails even for count 0.
    if (it == itemCounts.end() || it->second < count) return false;
    it->second -= count;
    Save();
    UtilsEvent::Excute(OnItemCountChange, id, -count);
    EventDispatcher::inst().DispatchEvent(EventKey::OnItemCountChange, std::vector<int>{id, -count});
    // The change is reported as negative and the use as positive: using 2 of id 5 sends {5, -2},
    // then {5, 2}.
    UtilsEvent::Excute(OnUseItem, id, count);
    EventDispatcher::inst().DispatchEvent(EventKey::OnUseItem, std::vector<int>{id, count});
    return true;
}

bool ItemManager::Save() {
    EnsureUserData();
    return UtilsTableData::SaveDatas(CacheName, itemCounts);
}
