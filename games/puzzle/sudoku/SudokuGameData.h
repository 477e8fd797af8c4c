#pragma once
// One board in play: the cells of a puzzle, lives and the win flag. The window makes a new one for every deal.

#include <memory>
#include <string>
#include <vector>

#include "games/puzzle/sudoku/Sudoku.h"
#include "games/puzzle/sudoku/SudokuElement.h"

class SudokuGameData {
public:
    enum class ModeType { Daily = 0 };

    ModeType modeType = ModeType::Daily;
    std::shared_ptr<Sudoku> sudoku;
    int CR = 0;
    // All n x n cells, row-major: element i has index i.
    std::vector<SudokuElementPtr> elements;
    // Lives left; -1: the board has no lives.
    int life = -1;
    bool IsWin = false;

    // Builds one cell per grid value, given cells Kowned and the others Unkowned. Without a puzzle or
    // without a grid the board stays empty. isReset has no effect.
    void SetData(std::shared_ptr<Sudoku> sudoku, bool isReset);
    // IsWin = every cell Kowned (so an empty board counts as won).
    void CheckWin();
    bool IsOver() const { return IsWin; }
    // "3x3" for a 3 x 3 puzzle; "unkown" without one.
    std::string GetCpName() const;
};
