#pragma once
// Row of "table/RedPoint": the badge tree.

#include <string>
#include <string_view>

#include "core/data/TableList.h"
#include "core/data/TableRowReader.h"

struct RedPoint {
    static constexpr std::string_view kTableName = "RedPoint";

    int id = 0;      // badge id
    int parent = 0;  // parent badge id; 0 or less for a root
    std::string desc;

    void Read(const TableRowReader& r) {
        r.Read("id", id);
        r.Read("parent", parent);
        r.Read("desc", desc);
    }
};

using RedPointList = TableList<RedPoint>;
