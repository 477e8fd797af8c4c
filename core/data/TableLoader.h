#pragma once
// Reads the packaged table "table/<name>": a JSON object whose one member `list` is an array of row objects.
// A missing or empty resource gives no rows, silently (optional content); malformed JSON, a missing `list`
// or a row that is not an object is logged once with the table's name, and what could be read is kept.

#include <functional>
#include <string_view>

#include "core/data/TableRowReader.h"

class TableLoader {
public:
    using RowFn = std::function<void(const TableRowReader& row)>;

    // Loads the resource and calls onRow for each row object, in file order.
    static void Load(std::string_view name, const RowFn& onRow);
    // The same over a text already in hand.
    static void Parse(std::string_view name, std::string_view text, const RowFn& onRow);
};
