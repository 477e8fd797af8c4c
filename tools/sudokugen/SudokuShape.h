#pragma once
// The rules a board of side n keeps: every row and column holds 1..n once, and on 4 and 6 so does every box
// (2 x 2 on 4, 3 wide x 2 high on 6). On 3 and 5 the game's box is the whole board, which adds no rule.

namespace sudokugen {

struct SudokuShape {
    int n = 0;
    int boxWidth = 0;  // 0: no boxes
    int boxHeight = 0;

    static SudokuShape ForSide(int n) {
        if (n == 4) return {4, 2, 2};
        if (n == 6) return {6, 3, 2};
        return {n, 0, 0};
    }
    bool HasBoxes() const { return boxWidth > 0; }
    int Box(int x, int y) const { return HasBoxes() ? (y / boxHeight) * (n / boxWidth) + x / boxWidth : 0; }
};

}  // namespace sudokugen
