#pragma once
// Boards for the sudoku tests, their cell types spelled row by row.

#include <memory>
#include <string_view>
#include <vector>

#include "games/puzzle/sudoku/SudokuGameData.h"

namespace sudoku_test {

// A Latin square of side n: (x + y) mod n + 1.
inline std::shared_ptr<Sudoku> Puzzle(int n, std::vector<int> givens = {}) {
    std::vector<std::vector<int>> grid(n, std::vector<int>(n));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) grid[y][x] = (x + y) % n + 1;
    auto sudoku = std::make_shared<Sudoku>();
    sudoku->Load(std::move(grid), std::move(givens));
    return sudoku;
}

// 'K' Kowned, '.' Unkowned, 'E' Error, one per cell row by row; spaces are ignored.
inline SudokuGameData Board(int n, std::string_view types) {
    SudokuGameData data;
    data.SetData(Puzzle(n), false);
    size_t i = 0;
    for (char c : types) {
        if (c == ' ') continue;
        data.elements.at(i++)->type = c == 'K'   ? SudokuElement::EleType::Kowned
                                      : c == 'E' ? SudokuElement::EleType::Error
                                                 : SudokuElement::EleType::Unkowned;
    }
    return data;
}

}  // namespace sudoku_test
