#pragma once
// Row of "table/OtherGameHardUnlock": prices of levels and difficulties.

#include <string>
#include <string_view>

#include "core/data/TableList.h"
#include "core/data/TableRowReader.h"

struct OtherGameHardUnlock {
    static constexpr std::string_view kTableName = "OtherGameHardUnlock";

    int id = 0;
    int unlock_item = 0;
    int unlock_value = 0;
    int game_id = 0;  // OtherGameType
    int hard = 0;     // the level or difficulty priced

    void Read(const TableRowReader& r) {
        r.Read("id", id);
        r.Read("unlock_item", unlock_item);
        r.Read("unlock_value", unlock_value);
        r.Read("game_id", game_id);
        r.Read("hard", hard);
    }
};

using OtherGameHardUnlockList = TableList<OtherGameHardUnlock>;
