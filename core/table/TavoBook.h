#pragma once
// Row of "table/TavoBook": picture-book pictures.

#include <string>
#include <string_view>

#include "core/data/TableList.h"
#include "core/data/TableRowReader.h"

struct TavoBook {
    static constexpr std::string_view kTableName = "TavoBook";

    int id = 0;            // as stored in the owned list
    std::string name_key;  // text key of the title
    int type = 0;          // the book it belongs to
    int tid = 0;           // its number within the book

    void Read(const TableRowReader& r) {
        r.Read("id", id);
        r.Read("name_key", name_key);
        r.Read("type", type);
        r.Read("tid", tid);
    }
};

using TavoBookList = TableList<TavoBook>;
