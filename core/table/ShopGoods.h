/*
 * Fills one goods record from a table row, with Read matching columns by name to members that
 * start at zero or empty. The price is split over two members, so money means nothing without
 * money_type. ShopGoodsList is the TableList of these rows.
 */
#pragma once
// Row of "table/ShopGoods": shop goods.

#include <string>
#include <string_view>

#include "core/data/TableList.h"
#include "core/data/TableRowReader.h"

struct ShopGoods {
    static constexpr std::string_view kTableName = "ShopGoods";

    int id = 0;
    int money_type = 0;  // MoneyManager::MoneyType; 99 takes no currency
    int money = 0;       // the price
    int item = 0;
    int value = 0;
    std::string title;
    std::string icon;
    std::string des;
    int limit_times = 0;  // purchases allowed per day

    void Read(const TableRowReader& r) {
        r.Read("id", id);
        r.Read("money_type", money_type);
        r.Read("money", money);
        r.Read("item", item);
        r.Read("value", value);
        r.Read("title", title);
        r.Read("icon", icon);
        r.Read("des", des);
        r.Read("limit_times", limit_times);
    }
};

using ShopGoodsList = TableList<ShopGoods>;
