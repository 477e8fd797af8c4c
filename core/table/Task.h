#pragma once
// Row of "table/Task": tasks (achievements).

#include <string>
#include <string_view>

#include "core/data/TableList.h"
#include "core/data/TableRowReader.h"

struct Task {
    static constexpr std::string_view kTableName = "Task";

    int id = 0;
    int type = 0;   // task type 1-18
    int value = 0;  // the record the type must reach
    int rewardId = 0;
    int rewardCount = 0;
    int value2 = 0;  // 1 lists it in the achievement window

    void Read(const TableRowReader& r) {
        r.Read("id", id);
        r.Read("type", type);
        r.Read("value", value);
        r.Read("rewardId", rewardId);
        r.Read("rewardCount", rewardCount);
        r.Read("value2", value2);
    }
};

using TaskList = TableList<Task>;
