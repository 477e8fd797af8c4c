/*
 * Fills one skin record from a table row: Read looks up columns by name and writes them into
 * members that start at zero or empty. OtherGameSkinsList is the TableList holding such rows.
 */
#pragma once
// Row of "table/OtherGameSkins": skins.

#include <string>
#include <string_view>

#include "core/data/TableList.h"
#include "core/data/TableRowReader.h"

struct OtherGameSkins {
    static constexpr std::string_view kTableName = "OtherGameSkins";

    int id = 0;
    int unlock_item = 0;
    int unlock_value = 0;
    std::string desc;
    int group = 0;
    std::string key;  // the key games ask for
    std::string ext;

    void Read(const TableRowReader& r) {
        r.Read("id", id);
        r.Read("unlock_item", unlock_item);
        r.Read("unlock_value", unlock_value);
        r.Read("desc", desc);
        r.Read("group", group);
        r.Read("key", key);
        r.Read("ext", ext);
    }
};

using OtherGameSkinsList = TableList<OtherGameSkins>;
