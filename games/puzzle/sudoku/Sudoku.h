#pragma once
// A loaded puzzle: its solution grid (numbers[row][column]) and the given cells.

#include <vector>

class Sudoku {
public:
    // Side length n; 0 while no valid grid is loaded.
    int CR = 0;
    std::vector<std::vector<int>> numbers;
    std::vector<int> kownedIndex;
    // From the record; -1 for a puzzle made without one.
    int life = -1;

    // Keeps grid and givens when CheckIsSudoku accepts the grid; otherwise keeps no grid (CR 0, logged).
    void Load(std::vector<std::vector<int>> grid, std::vector<int> givens);
    // A square grid of at least one cell: as many rows as the first row is long, and every row that long
    // (logs "error data,行列不一致" for a grid that is not square, "error data" for a missing one).
    static bool CheckIsSudoku(const std::vector<std::vector<int>>& grid);
};
