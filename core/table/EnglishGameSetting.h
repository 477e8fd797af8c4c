/*
 * Declares one settings record, whose Read method hands every data field to the row reader
 * together with its column name.
 */
#pragma once
// Row of "table/EnglishGameSetting": English game settings.

#include <string>
#include <string_view>

#include "core/data/TableList.h"
#include "core/data/TableRowReader.h"

struct EnglishGameSetting {
    static constexpr std::string_view kTableName = "EnglishGameSetting";

    int id = 0;
    std::string name;
    int type = 0;  // the OtherGameType it sets
    int word_group_oriel_star = 0;
    int one_unit_star = 0;
    int unit_type = 0;  // 1 letters, 2 words

    // A new field needs its own line here, or it keeps its initial value whatever the table holds.
    void Read(const TableRowReader& r) {
        r.Read("id", id);
        r.Read("name", name);
        r.Read("type", type);
        r.Read("word_group_oriel_star", word_group_oriel_star);
        r.Read("one_unit_star", one_unit_star);
        r.Read("unit_type", unit_type);
    }
};

using EnglishGameSettingList = TableList<EnglishGameSetting>;
