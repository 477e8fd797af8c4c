/*
 * Declares one map record and reads its columns by name into matching fields.
 */
#pragma once
// Row of "table/OtherGameMaps": maps.

#include <string>
#include <string_view>

#include "core/data/TableList.h"
#include "core/data/TableRowReader.h"

struct OtherGameMaps {
    static constexpr std::string_view kTableName = "OtherGameMaps";

    int id = 0;
    int unlock_item = 0;
    int unlock_value = 0;
    std::string desc;
    int group = 0;
    std::string pic_path;
    // The column is requested under this same spelling, so if the field is renamed, the literal in
    // Read must still match the table.
    int availbld = 0;
    std::string road_path;

    void Read(const TableRowReader& r) {
        r.Read("id", id);
        r.Read("unlock_item", unlock_item);
        r.Read("unlock_value", unlock_value);
        r.Read("desc", desc);
        r.Read("group", group);
        r.Read("pic_path", pic_path);
        r.Read("availbld", availbld);
        r.Read("road_path", road_path);
    }
};

using OtherGameMapsList = TableList<OtherGameMaps>;
