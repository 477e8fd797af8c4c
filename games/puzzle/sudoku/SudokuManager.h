#pragma once
// The packaged puzzle lists and the choice of a puzzle by difficulty and level band.
// Difficulty d (0 Easy, 1 Normal, 2 Hard) owns the files "sudoku/sudokuData_" 2d and 2d + 1.

#include <map>
#include <memory>
#include <vector>

#include "core/entry/SingerObject.h"
#include "games/puzzle/sudoku/Sudoku.h"
#include "games/puzzle/sudoku/SudokuTableData.h"

class SudokuManager : public SingerObject<SudokuManager> {
public:
    // The number of level bands a difficulty's list is cut into.
    static constexpr int MaxLvl = 6;

    // Difficulty -> its puzzles; each read once and kept for the process, also when empty.
    std::map<int, std::vector<SudokuTableData>> datas;

    // The puzzles of file 2 x hard followed by those of file 2 x hard + 1 (a missing or empty file adds
    // nothing, silently).
    const std::vector<SudokuTableData>& GetSudokuTableDataList(int hard);
    // A puzzle drawn uniformly from band lvl of the list (bands of count / MaxLvl puzzles; with fewer than
    // MaxLvl puzzles every level draws the first). None, logged, for an empty list or a level outside the
    // bands 0 .. MaxLvl - 1.
    std::shared_ptr<Sudoku> GetRandomSudoku(int hard, int lvl);
};
