#pragma once
// Row of "table/OtherGameGroup": game groups.

#include <string>
#include <string_view>

#include "core/data/TableList.h"
#include "core/data/TableRowReader.h"

struct OtherGameGroup {
    static constexpr std::string_view kTableName = "OtherGameGroup";

    int id = 0;  // OtherGameGroupType
    std::string desc;  // text key of the group's title
    std::string define;
    std::string icon;
    std::string jumpWrap;
    int redPoint = 0;  // badge id of the group button

    void Read(const TableRowReader& r) {
        r.Read("id", id);
        r.Read("desc", desc);
        r.Read("define", define);
        r.Read("icon", icon);
        r.Read("jumpWrap", jumpWrap);
        r.Read("redPoint", redPoint);
    }
};

using OtherGameGroupList = TableList<OtherGameGroup>;
