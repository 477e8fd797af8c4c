/*
 * Reads one puzzle record from JSON, resetting the target first so that a reused record keeps no
 * old values.
 */
#include "games/puzzle/sudoku/SudokuTableData.h"

#include <nlohmann/json.hpp>

void from_json(const nlohmann::json& j, SudokuTableData& data) {
    data = {};
    if (!j.is_object()) return;
    auto read = [&j](const char* key, auto& field) {
        auto it = j.find(key);
        // A present value of the wrong type makes get_to throw.
        if (it != j.end() && !it->is_null()) it->get_to(field);
    };
    read("content", data.content);
    read("kowned", data.kowned);
    read("life", data.life);
}
