#pragma once
// Counts the completions of a partly filled board by backtracking, stopping at a limit.

#include <vector>

#include "SudokuShape.h"

namespace sudokugen {

class SudokuSolver {
public:
    explicit SudokuSolver(SudokuShape shape) : shape_(shape) {}

    // cells: n x n values row by row, 0 for empty. The number of completions, counted up to limit.
    // Givens that break a rule have no completion.
    int CountCompletions(const std::vector<int>& cells, int limit);

private:
    bool Place(int cell, int digit, bool on);
    void Search();
    int Candidates(int cell) const;

    SudokuShape shape_;
    std::vector<int> cells_;
    std::vector<int> rowUsed_, colUsed_, boxUsed_;  // bit d set: digit d taken
    int found_ = 0;
    int limit_ = 0;
};

}  // namespace sudokugen
