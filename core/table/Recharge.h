#pragma once
// Row of "table/Recharge": diamond packs of the shop.

#include <string>
#include <string_view>

#include "core/data/TableList.h"
#include "core/data/TableRowReader.h"

struct Recharge {
    static constexpr std::string_view kTableName = "Recharge";

    int id = 0;
    std::string payIdAndroid;  // the store's product id
    float money = 0;           // the displayed price
    int value = 0;             // diamonds granted
    std::string des;
    std::string icon;

    void Read(const TableRowReader& r) {
        r.Read("id", id);
        r.Read("payIdAndroid", payIdAndroid);
        r.Read("money", money);
        r.Read("value", value);
        r.Read("des", des);
        r.Read("icon", icon);
    }
};

using RechargeList = TableList<Recharge>;
