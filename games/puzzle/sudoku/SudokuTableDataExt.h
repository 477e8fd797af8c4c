#pragma once
// Turns a packaged puzzle record into a loaded puzzle.

#include <memory>

#include "games/puzzle/sudoku/Sudoku.h"
#include "games/puzzle/sudoku/SudokuTableData.h"

class SudokuTableDataExt {
public:
    // None for no record. Otherwise the side is the whole square root of the number of values (extra values
    // are ignored) and the grid takes them row by row; a record that gives no valid grid gives a puzzle
    // without one (CR 0, logged).
    static std::shared_ptr<Sudoku> ToSudoku(const SudokuTableData* record);
};
