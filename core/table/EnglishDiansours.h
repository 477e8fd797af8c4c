#pragma once
// Row of "table/EnglishDiansours": the dinosaur collection.

#include <string>
#include <string_view>

#include "core/data/TableList.h"
#include "core/data/TableRowReader.h"

struct EnglishDiansours {
    static constexpr std::string_view kTableName = "EnglishDiansours";

    int id = 0;
    std::string name;  // text key of the translated name (shown in English as stored)
    std::string desc;  // text key of the description
    int unlock = 0;    // the count that unlocks it
    std::string path;
    std::string sePath;

    void Read(const TableRowReader& r) {
        r.Read("id", id);
        r.Read("name", name);
        r.Read("desc", desc);
        r.Read("unlock", unlock);
        r.Read("path", path);
        r.Read("sePath", sePath);
    }
};

using EnglishDiansoursList = TableList<EnglishDiansours>;
