#include "games/puzzle/sudoku/Sudoku.h"

#include <utility>

#include "engine/base/Log.h"

void Sudoku::Load(std::vector<std::vector<int>> grid, std::vector<int> givens) {
    CR = 0;
    numbers.clear();
    kownedIndex.clear();
    if (!CheckIsSudoku(grid)) return;
    CR = static_cast<int>(grid.size());
    numbers = std::move(grid);
    kownedIndex = std::move(givens);
}

bool Sudoku::CheckIsSudoku(const std::vector<std::vector<int>>& grid) {
    if (grid.empty() || grid.front().empty()) {
        engine::LogError("error data");
        return false;
    }
    // NOTE: every row is measured, not only the first: the board reads each cell of every row.
    for (const auto& row : grid) {
        if (row.size() != grid.size()) {
            engine::LogError("error data,行列不一致");
            return false;
        }
    }
    return true;
}
