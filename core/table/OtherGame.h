#pragma once
// Row of "table/OtherGame": the game catalogue.

#include <string>
#include <string_view>

#include "core/data/TableList.h"
#include "core/data/TableRowReader.h"

struct OtherGame {
    static constexpr std::string_view kTableName = "OtherGame";

    int id = 0;            // the game's OtherGameType
    int unlock_item = 0;   // item id of the price; -1 a rewarded video
    int unlock_value = 0;  // the price; 0 or less free
    std::string desc;      // text key of the name
    int taskId = 0;        // task type advanced by a win
    std::string define;
    int redPoint = 0;  // badge id
    std::string icon;
    std::string jumpWrap;
    int available = 0;   // 1 lists the game
    int group = 0;       // OtherGameGroupType
    int display = 0;     // display group, 0 any
    int group_sort = 0;  // order within the group

    void Read(const TableRowReader& r) {
        r.Read("id", id);
        r.Read("unlock_item", unlock_item);
        r.Read("unlock_value", unlock_value);
        r.Read("desc", desc);
        r.Read("taskId", taskId);
        r.Read("define", define);
        r.Read("redPoint", redPoint);
        r.Read("icon", icon);
        r.Read("jumpWrap", jumpWrap);
        r.Read("available", available);
        r.Read("group", group);
        r.Read("display", display);
        r.Read("group_sort", group_sort);
    }
};

using OtherGameList = TableList<OtherGame>;
