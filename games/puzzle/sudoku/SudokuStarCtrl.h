#pragma once
// The countdown budget of a puzzle.

class Sudoku;

class SudokuStarCtrl {
public:
    // Seconds: the base of the side length (2: 210, 3: 320, 4: 480, 5: 600, 6: 800, 9: 1200, any other 480)
    // times the share of cells not given; a budget of exactly 0 becomes 1. Givens outside the board still
    // count. A puzzle without a grid has no cells to share: it gets the base alone (logged), and so does none.
    float GetSudokuTotalTime(const Sudoku* sudoku) const;
};
