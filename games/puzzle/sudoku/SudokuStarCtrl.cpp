/*
 * Works out a puzzle's countdown budget by scaling a base time for its side by the share of open
 * cells.
 */
#include "games/puzzle/sudoku/SudokuStarCtrl.h"

#include <iterator>

#include "engine/base/Log.h"
#include "games/puzzle/sudoku/Sudoku.h"

namespace {

// Seconds of a board with no given cell, by side length.
float BaseSeconds(int n) {
    static constexpr float kBySide[] = {480, 480, 210, 320, 480, 600, 800, 480, 480, 1200};
    return n >= 0 && n < static_cast<int>(std::size(kBySide)) ? kBySide[n] : 480;
}

}  // namespace

float SudokuStarCtrl::GetSudokuTotalTime(const Sudoku* sudoku) const {
    const int n = sudoku ? sudoku->CR : 0;
    const float base = BaseSeconds(n);
    if (n <= 0) {
        engine::LogError("SudokuStarCtrl: a budget asked for a puzzle without a grid");
        return base;
    }
    const float cells = static_cast<float>(n * n);
    // A 4 x 4 puzzle with 6 givens gets 480 * (1 - 6 / 16) = 300 seconds. The entries of
    // kownedIndex are counted as they stand, so a repeated index would count twice.
    const float budget = base * (1.0f - static_cast<float>(sudoku->kownedIndex.size()) / cells);
    return budget == 0.0f ? 1.0f : budget;
}
