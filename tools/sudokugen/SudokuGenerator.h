#pragma once
// Makes puzzles with exactly one completion: a random full grid, then givens taken away in a random order
// while the board still has exactly one completion, down to a target number of givens.

#include <optional>
#include <vector>

#include "SeededRandom.h"
#include "SudokuShape.h"

namespace sudokugen {

struct Puzzle {
    std::vector<int> content;  // the solution, row by row
    std::vector<int> kowned;   // the given cells, ascending
};

class SudokuGenerator {
public:
    explicit SudokuGenerator(SeededRandom& random) : random_(random) {}

    // A puzzle of side n with `givens` given cells (fewer than n x n, so a cell is always left to fill).
    // Tries new grids until one gets down to the target; none after maxTries.
    std::optional<Puzzle> Make(int n, int givens, int maxTries = 1000);

private:
    std::vector<int> FullGrid(const SudokuShape& shape);
    bool Fill(const SudokuShape& shape, std::vector<int>& cells, int cell);
    bool Fits(const SudokuShape& shape, const std::vector<int>& cells, int cell, int digit) const;
    std::optional<Puzzle> Thin(const SudokuShape& shape, const std::vector<int>& solution, int givens);

    SeededRandom& random_;
};

}  // namespace sudokugen
