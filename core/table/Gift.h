#pragma once
// Row of "table/Gift": gifts.

#include <string>
#include <string_view>

#include "core/data/TableList.h"
#include "core/data/TableRowReader.h"

struct Gift {
    static constexpr std::string_view kTableName = "Gift";

    int id = 0;
    std::string desc;
    int rewardId = 0;
    int rewardCount = 0;
    int avilable = 0;   // 1 uses the row
    int type = 0;       // 1 share, 2 rate, 3 a daily step
    std::string param;  // JSON text of the type's parameters

    void Read(const TableRowReader& r) {
        r.Read("id", id);
        r.Read("desc", desc);
        r.Read("rewardId", rewardId);
        r.Read("rewardCount", rewardCount);
        r.Read("avilable", avilable);
        r.Read("type", type);
        r.Read("param", param);
    }
};

using GiftList = TableList<Gift>;
