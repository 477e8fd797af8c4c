#pragma once
// Row of "table/DollEgg": claw-machine eggs.

#include <string>
#include <string_view>

#include "core/data/TableList.h"
#include "core/data/TableRowReader.h"

struct DollEgg {
    static constexpr std::string_view kTableName = "DollEgg";

    int id = 0;
    std::string name;  // text key of the egg's name
    std::string path;
    std::string desc;  // text key of the egg's description
    std::string group;  // JSON text {"rate": [{"num", "rate"}, ...]}

    void Read(const TableRowReader& r) {
        r.Read("id", id);
        r.Read("name", name);
        r.Read("path", path);
        r.Read("desc", desc);
        r.Read("group", group);
    }
};

using DollEggList = TableList<DollEgg>;
