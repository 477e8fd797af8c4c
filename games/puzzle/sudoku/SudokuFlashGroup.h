#pragma once
// The cells a correct placement completed, for the window to flash: the rest of a completed row (left,
// right) and column (top, bottom), each nearest the placed cell first, and a completed box (grid, row-major,
// the placed cell included). Parts that are not complete are empty.

#include <vector>

struct SudokuFlashGroup {
    std::vector<int> left;
    std::vector<int> right;
    std::vector<int> top;
    std::vector<int> bottom;
    std::vector<int> grid;

    void Clear() {
        left.clear();
        right.clear();
        top.clear();
        bottom.clear();
        grid.clear();
    }
};
