#pragma once
// One packaged puzzle: its whole solution row by row, the cells given at the start, and the lives one
// rewarded video adds to it.

#include <nlohmann/json_fwd.hpp>
#include <vector>

struct SudokuTableData {
    // n x n values, each 1..n, row 0 first.
    std::vector<int> content;
    // Indices into content (row x n + column) of the given cells.
    std::vector<int> kowned;
    int life = 0;
};

// Members by name; absent or null ones keep their defaults. An entry that is not an object reads as an empty
// record, which loads as a puzzle without a grid (logged there).
void from_json(const nlohmann::json& j, SudokuTableData& data);
