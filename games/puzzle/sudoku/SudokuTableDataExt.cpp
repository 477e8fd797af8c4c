/*
 * Reshapes a record's flat solution into a square grid and loads it, with the givens, into a new
 * puzzle.
 */
#include "games/puzzle/sudoku/SudokuTableDataExt.h"

#include <cmath>

std::shared_ptr<Sudoku> SudokuTableDataExt::ToSudoku(const SudokuTableData* record) {
    if (!record) return nullptr;
    auto sudoku = std::make_shared<Sudoku>();
    sudoku->life = record->life;
    const int n = static_cast<int>(std::sqrt(static_cast<float>(record->content.size())));
    std::vector<std::vector<int>> grid(n, std::vector<int>(n));
    // With n 4, value 7 lands in row 1, column 3. An empty record has n 0, so the loop and its
    // divisions do not run.
    for (int k = 0; k < n * n; ++k) grid[k / n][k % n] = record->content[k];
    sudoku->Load(std::move(grid), record->kowned);
    return sudoku;
}
