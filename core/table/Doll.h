#pragma once
// Row of "table/Doll": claw-machine dolls.

#include <string>
#include <string_view>

#include "core/data/TableList.h"
#include "core/data/TableRowReader.h"

struct Doll {
    static constexpr std::string_view kTableName = "Doll";

    int id = 0;
    std::string name;  // text key of the doll's name
    std::string path;
    std::string spName;
    std::string desc;  // text key of the doll's description
    int grade = 0;
    int group = 0;  // the doll group eggs draw from
    int transfer_item = 0;
    int transfer_val = 0;

    void Read(const TableRowReader& r) {
        r.Read("id", id);
        r.Read("name", name);
        r.Read("path", path);
        r.Read("spName", spName);
        r.Read("desc", desc);
        r.Read("grade", grade);
        r.Read("group", group);
        r.Read("transfer_item", transfer_item);
        r.Read("transfer_val", transfer_val);
    }
};

using DollList = TableList<Doll>;
