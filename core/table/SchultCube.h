/*
 * Fills one grid record from a table row, with Read matching columns by name to members that start
 * at zero or empty. SchultCubeList is the TableList of these rows.
 */
#pragma once
// Row of "table/SchultCube": Schulte grids.

#include <string>
#include <string_view>

#include "core/data/TableList.h"
#include "core/data/TableRowReader.h"

struct SchultCube {
    static constexpr std::string_view kTableName = "SchultCube";

    int id = 0;
    int unlock_item = 0;
    int unlock_value = 0;
    std::string title;
    int cr = 0;  // grid size

    void Read(const TableRowReader& r) {
        r.Read("id", id);
        r.Read("unlock_item", unlock_item);
        r.Read("unlock_value", unlock_value);
        r.Read("title", title);
        r.Read("cr", cr);
    }
};

using SchultCubeList = TableList<SchultCube>;
