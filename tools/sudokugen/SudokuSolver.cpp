/*
 * Counts completions by filling the empty cell with the fewest candidates, searching on from there
 * and undoing the step. The row, column and box masks always mirror the board, so a cell's
 * candidates come from a few bit operations. Each count starts by resetting this state, so one
 * solver can serve many boards.
 */
#include "SudokuSolver.h"

#include <bit>

namespace sudokugen {

int SudokuSolver::CountCompletions(const std::vector<int>& cells, int limit) {
    const int n = shape_.n;
    cells_.assign(n * n, 0);
    rowUsed_.assign(n, 0);
    colUsed_.assign(n, 0);
    boxUsed_.assign(n, 0);
    found_ = 0;
    limit_ = limit;
    for (int i = 0; i < n * n; ++i) {
        if (cells[i] == 0) continue;
        if (cells[i] < 1 || cells[i] > n || !Place(i, cells[i], true)) return 0;
    }
    Search();
    return found_;
}

bool SudokuSolver::Place(int cell, int digit, bool on) {
    const int x = cell % shape_.n, y = cell / shape_.n;
    const int bit = 1 << digit;
    int* box = shape_.HasBoxes() ? &boxUsed_[shape_.Box(x, y)] : nullptr;
    if (on) {
        if ((rowUsed_[y] & bit) || (colUsed_[x] & bit) || (box && (*box & bit))) return false;
        cells_[cell] = digit;
    } else {
        cells_[cell] = 0;
    }
    // The bit is known to be clear when placing and set when removing, so the same flip serves
    // both.
    rowUsed_[y] ^= bit;
    colUsed_[x] ^= bit;
    if (box) *box ^= bit;
    return true;
}

int SudokuSolver::Candidates(int cell) const {
    const int x = cell % shape_.n, y = cell / shape_.n;
    int used = rowUsed_[y] | colUsed_[x];
    if (shape_.HasBoxes()) used |= boxUsed_[shape_.Box(x, y)];
    // Bits 1 to n: for n = 4, 31 without bit 0 gives 30.
    const int all = ((1 << (shape_.n + 1)) - 1) & ~1;
    return all & ~used;
}

void SudokuSolver::Search() {
    // The empty cell with the fewest candidates first keeps the search small.
    int best = -1, bestCount = shape_.n + 1;
    for (int i = 0; i < static_cast<int>(cells_.size()); ++i) {
        if (cells_[i] != 0) continue;
        const int count = std::popcount(static_cast<unsigned>(Candidates(i)));
        if (count < bestCount) {
            best = i;
            bestCount = count;
        }
    }
    if (best < 0) {
        ++found_;
        return;
    }
    // A cell with no candidates makes the loop do nothing, which ends this branch uncounted.
    const int candidates = Candidates(best);
    for (int d = 1; d <= shape_.n && found_ < limit_; ++d) {
        if (!(candidates & (1 << d))) continue;
        Place(best, d, true);
        Search();
        Place(best, d, false);
    }
}

}  // namespace sudokugen
