/*
 * Makes a random full grid by backtracking, then empties its cells in random order for as long as
 * the solver still counts one completion. Both stages draw from the same random generator, so a
 * puzzle depends on the seed and on the draws made before it. A grid that stalls above the target
 * is dropped, and the next attempt starts from a new one.
 */
#include "SudokuGenerator.h"

#include <numeric>

#include "SudokuSolver.h"

namespace sudokugen {

std::optional<Puzzle> SudokuGenerator::Make(int n, int givens, int maxTries) {
    if (n < 1 || givens < 0 || givens >= n * n) return std::nullopt;
    const SudokuShape shape = SudokuShape::ForSide(n);
    for (int attempt = 0; attempt < maxTries; ++attempt) {
        if (auto puzzle = Thin(shape, FullGrid(shape), givens)) return puzzle;
    }
    return std::nullopt;
}

std::vector<int> SudokuGenerator::FullGrid(const SudokuShape& shape) {
    std::vector<int> cells(shape.n * shape.n, 0);
    Fill(shape, cells, 0);
    return cells;
}

// Cell by cell in row order, each trying the digits in a fresh random order.
bool SudokuGenerator::Fill(const SudokuShape& shape, std::vector<int>& cells, int cell) {
    if (cell == static_cast<int>(cells.size())) return true;
    std::vector<int> digits(shape.n);
    std::iota(digits.begin(), digits.end(), 1);
    random_.Shuffle(digits);
    for (int d : digits) {
        if (!Fits(shape, cells, cell, d)) continue;
        cells[cell] = d;
        if (Fill(shape, cells, cell + 1)) return true;
    }
    cells[cell] = 0;
    return false;
}

bool SudokuGenerator::Fits(const SudokuShape& shape, const std::vector<int>& cells, int cell, int digit) const {
    const int n = shape.n, x = cell % n, y = cell / n;
    // Fill goes in row order, so the cells after this one are still 0 and only the earlier ones
    // can clash.
    for (int i = 0; i < cell; ++i) {
        if (cells[i] != digit) continue;
        const int ix = i % n, iy = i / n;
        if (ix == x || iy == y) return false;
        if (shape.HasBoxes() && shape.Box(ix, iy) == shape.Box(x, y)) return false;
    }
    return true;
}

std::optional<Puzzle> SudokuGenerator::Thin(const SudokuShape& shape, const std::vector<int>& solution, int givens) {
    std::vector<int> order(solution.size());
    std::iota(order.begin(), order.end(), 0);
    random_.Shuffle(order);
    std::vector<int> board = solution;
    int left = static_cast<int>(board.size());
    SudokuSolver solver(shape);
    for (int cell : order) {
        if (left == givens) break;
        board[cell] = 0;
        // Counting to 2 is enough to tell one completion from several. A cell that fails is put
        // back for good: emptying further cells can only add completions, so it would fail later
        // too.
        if (solver.CountCompletions(board, 2) == 1) {
            --left;
        } else {
            board[cell] = solution[cell];
        }
    }
    if (left != givens) return std::nullopt;
    Puzzle puzzle{solution, {}};
    for (int i = 0; i < static_cast<int>(board.size()); ++i)
        if (board[i] != 0) puzzle.kowned.push_back(i);
    return puzzle;
}

}  // namespace sudokugen
