#pragma once
// One cell of a board in play. The window sets the cell's new type after a check; the check changes nothing.

#include <functional>
#include <memory>

class SudokuElement {
public:
    enum class EleType {
        Kowned = 0,    // given, or already filled correctly
        Unkowned = 1,  // empty
        Token = 2,     // never assigned
        Error = 3,     // showing a wrong picture
    };

    int index = 0;  // y x n + x
    int x = 0;      // column, 0 at the left
    int y = 0;      // row, 0 at the top
    int num = 0;    // the solution digit
    EleType type = EleType::Unkowned;

    // Set by the window for every cell; called only when set.
    std::function<void(SudokuElement& cell)> OnSetSuccess;
    std::function<void(SudokuElement& cell, int digit)> OnSetFail;

    // The placement check: OnSetSuccess when digit is the cell's solution, otherwise OnSetFail.
    void Comparison(int digit);
};

using SudokuElementPtr = std::shared_ptr<SudokuElement>;
