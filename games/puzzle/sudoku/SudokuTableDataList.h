#pragma once
// One puzzle file ("sudoku/sudokuData_" + number): its puzzles in order.

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "games/puzzle/sudoku/SudokuTableData.h"

struct SudokuTableDataList {
    std::vector<SudokuTableData> datas;
};

// An absent or null `datas` is an empty list.
void from_json(const nlohmann::json& j, SudokuTableDataList& list);
