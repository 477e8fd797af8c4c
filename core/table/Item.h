#pragma once
// Row of "table/Item": items and currencies: ids below 10001 ordinary items, 10001-20000 skins, 20001-30000 currencies.

#include <string>
#include <string_view>

#include "core/data/TableList.h"
#include "core/data/TableRowReader.h"

struct Item {
    static constexpr std::string_view kTableName = "Item";

    int id = 0;
    std::string name;  // text key of the name
    std::string desc;  // text key of the description

    void Read(const TableRowReader& r) {
        r.Read("id", id);
        r.Read("name", name);
        r.Read("desc", desc);
    }
};

using ItemList = TableList<Item>;
