/*
 * Reads a puzzle file's list from JSON, each entry through the SudokuTableData reader, after
 * emptying the target.
 */
#include "games/puzzle/sudoku/SudokuTableDataList.h"

#include <nlohmann/json.hpp>

void from_json(const nlohmann::json& j, SudokuTableDataList& list) {
    list = {};
    if (!j.is_object()) return;
    auto it = j.find("datas");
    if (it != j.end() && !it->is_null()) it->get_to(list.datas);
}
