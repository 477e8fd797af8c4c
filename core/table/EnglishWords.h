#pragma once
// Row of "table/EnglishWords": English words.

#include <string>
#include <string_view>

#include "core/data/TableList.h"
#include "core/data/TableRowReader.h"

struct EnglishWords {
    static constexpr std::string_view kTableName = "EnglishWords";

    int id = 0;
    std::string name;  // text key of the word in the user's language
    std::string path;
    int type = 0;
    std::string word;
    int small_type = 0;

    void Read(const TableRowReader& r) {
        r.Read("id", id);
        r.Read("name", name);
        r.Read("path", path);
        r.Read("type", type);
        r.Read("word", word);
        r.Read("small_type", small_type);
    }
};

using EnglishWordsList = TableList<EnglishWords>;
