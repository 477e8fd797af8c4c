#pragma once
// Row of "table/DollMechine": claw machines.

#include <string>
#include <string_view>

#include "core/data/TableList.h"
#include "core/data/TableRowReader.h"

struct DollMechine {
    static constexpr std::string_view kTableName = "DollMechine";

    int id = 0;
    std::string name;  // text key of the machine's name
    std::string path;
    int grade = 0;
    std::string eggs;  // JSON text {"eggs": [{"num", "rate"}, ...]}
    int freshTime = 0;
    std::string desc;  // text key of the machine's description
    int cost_item = 0;
    int cost_val = 0;
    int fresh_count = 0;

    void Read(const TableRowReader& r) {
        r.Read("id", id);
        r.Read("name", name);
        r.Read("path", path);
        r.Read("grade", grade);
        r.Read("eggs", eggs);
        r.Read("freshTime", freshTime);
        r.Read("desc", desc);
        r.Read("cost_item", cost_item);
        r.Read("cost_val", cost_val);
        r.Read("fresh_count", fresh_count);
    }
};

using DollMechineList = TableList<DollMechine>;
