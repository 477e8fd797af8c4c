#pragma once
// Row of "table/OtherGameDailyTask": the hub's daily tasks.

#include <string>
#include <string_view>

#include "core/data/TableList.h"
#include "core/data/TableRowReader.h"

struct OtherGameDailyTask {
    static constexpr std::string_view kTableName = "OtherGameDailyTask";

    int id = 0;
    int type = 0;  // OtherGameDailyTaskType; the last row of a type wins
    std::string desc;
    int rewardId = 0;
    int rewardCount = 0;
    std::string define;

    void Read(const TableRowReader& r) {
        r.Read("id", id);
        r.Read("type", type);
        r.Read("desc", desc);
        r.Read("rewardId", rewardId);
        r.Read("rewardCount", rewardCount);
        r.Read("define", define);
    }
};

using OtherGameDailyTaskList = TableList<OtherGameDailyTask>;
