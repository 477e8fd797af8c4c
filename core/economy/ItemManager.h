#pragma once
// The item table and the counts of every item that is not a currency. Ids are one number space: below 10001
// ordinary items, 10001 to 20000 skins, 20001 to 30000 currencies (MoneyManager). Every change is written to
// the store at once (the map under product name + "_Items"), then reported through OnItemCountChange and
// "OnItemCountChange" on EventDispatcher ({id, change}); a use also through OnUseItem and "OnUseItem".

#include <memory>
#include <string>
#include <vector>

#include "core/data/OrderedDict.h"
#include "core/entry/SingerObject.h"
#include "core/table/Item.h"
#include "engine/base/Event.h"

class ItemManager : public SingerObject<ItemManager> {
public:
    // The upper bound of each id range.
    enum ItemType : int { Normal = 10000, Skin = 20000, Money = 30000 };

    engine::Event<int, int> OnItemCountChange;  // (id, change)
    engine::Event<int, int> OnUseItem;          // (id, count used)
    OrderedDict<int, std::shared_ptr<Item>> items;
    // A count used up stays here as 0.
    OrderedDict<int, int> itemCounts;
    std::string CacheName;

    ItemManager();

    // ReloadTable then ReloadUserData; the hub's start-up calls it once.
    void Init();
    void ReloadTable();
    void ReloadUserData();

    // The row, or null.
    std::shared_ptr<Item> GetItem(int id) const;
    // Text keys of the row, or the empty text.
    std::string GetItemName(int id) const;
    std::string GetItemDesc(int id) const;
    // The sprite path "Item/<id>".
    static std::string GetIcon(int id);
    int GetItemCount(int id);

    static bool IsNormalItem(int id) { return id < Normal + 1; }
    static bool IsSkin(int id) { return id > Normal && id <= Skin; }
    static bool IsMoney(int id) { return id > Skin && id <= Money; }
    // Ids of the table not greater than type, in table order (Skin therefore includes the ordinary ids).
    std::vector<int> GetItemIdsByType(ItemType type) const;

    // Counts the id as an item, without routing currencies (ItemMgrWrap routes them first).
    void AddItem(int id, int count);
    // Currency ids take money (saved with `save`); other ids fail when fewer than count are held or count is
    // negative.
    bool UseItem(int id, int count, bool save);
    bool Save();

private:
    void EnsureUserData();

    bool userDataRead_ = false;
};
