/*
 * Declares the record of one word group, with a Read method that pairs each data field with a
 * column of the same name.
 */
#pragma once
// Row of "table/EnglishWordsGroup": English word groups.

#include <string>
#include <string_view>

#include "core/data/TableList.h"
#include "core/data/TableRowReader.h"

struct EnglishWordsGroup {
    static constexpr std::string_view kTableName = "EnglishWordsGroup";

    int id = 0;
    std::string name;  // text key of the group title
    std::string path;
    // EnglishWords rows carry type and small_type columns as well, under the same names.
    int type = 0;
    int small_type = 0;
    std::string spName;
    std::string suffix;
    int sort = 0;
    int unlock_item = 0;
    int unlock_value = 0;
    std::string seDir;  // folder of the word sounds

    // The calls follow declaration order, which makes a forgotten field easy to spot; the pairing
    // itself goes by name.
    void Read(const TableRowReader& r) {
        r.Read("id", id);
        r.Read("name", name);
        r.Read("path", path);
        r.Read("type", type);
        r.Read("small_type", small_type);
        r.Read("spName", spName);
        r.Read("suffix", suffix);
        r.Read("sort", sort);
        r.Read("unlock_item", unlock_item);
        r.Read("unlock_value", unlock_value);
        r.Read("seDir", seDir);
    }
};

using EnglishWordsGroupList = TableList<EnglishWordsGroup>;
