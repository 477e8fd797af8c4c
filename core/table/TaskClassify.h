#pragma once
// Row of "table/TaskClassify": task types.

#include <string>
#include <string_view>

#include "core/data/TableList.h"
#include "core/data/TableRowReader.h"

struct TaskClassify {
    static constexpr std::string_view kTableName = "TaskClassify";

    int id = 0;         // the task type
    std::string desc;   // text key of the title: "{0}" the text of desc2, "{1}" the target
    std::string desc2;  // text key of the part named by "{0}"
    std::string define;

    void Read(const TableRowReader& r) {
        r.Read("id", id);
        r.Read("desc", desc);
        r.Read("desc2", desc2);
        r.Read("define", define);
    }
};

using TaskClassifyList = TableList<TaskClassify>;
