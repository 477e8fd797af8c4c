/*
 * Compares a digit with the solution and reports through one callback.
 */
#include "games/puzzle/sudoku/SudokuElement.h"

void SudokuElement::Comparison(int digit) {
    if (digit == num) {
        if (OnSetSuccess) OnSetSuccess(*this);
    } else if (OnSetFail) {
        OnSetFail(*this, digit);
    }
}
