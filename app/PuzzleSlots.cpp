#include "app/PuzzleSlots.h"

#include "games/puzzle/schulte/SchultCubeWindow.h"
#include "games/puzzle/sudoku/SudokuWindow.h"
#include "hub/slots/HubSlots.h"

namespace {

const bool kFilled = (PuzzleSlots::Fill(), true);

}  // namespace

void PuzzleSlots::Fill() {
    using H = HubSlots;
    H::SudokuWindow::SetDataAndShow.Fill([](int lvl, int hard) { SudokuWindow::inst()->SetDataAndShow(lvl, hard); });
    H::SudokuWindow::RewardAdType.Fill([](int type) { SudokuWindow::RewardAdType = type; });
    H::SchultCubeWindow::SetDataAndShow.Fill([](int lvl) { SchultCubeWindow::inst()->SetDataAndShow(lvl); });
}
