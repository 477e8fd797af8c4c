/*
 * Lets the hub open the picture puzzles by level through slots filled while statics initialise.
 * Each opening lambda fetches its window when called and passes lvl on unchanged, so a level
 * outside a puzzle's range is for that window to handle. Sudoku also takes a difficulty.
 */
#include "app/PuzzleSlots.h"

#include "games/puzzle/dots/LinkNumberWindow.h"
#include "games/puzzle/dragline/DragLineWindow.h"
#include "games/puzzle/match/KidMatchWindow.h"
#include "games/puzzle/pairs/KidPairsWindow.h"
#include "games/puzzle/schulte/SchultCubeWindow.h"
#include "games/puzzle/sudoku/SudokuWindow.h"
#include "hub/slots/HubSlots.h"

namespace {

const bool kFilled = (PuzzleSlots::Fill(), true);

}  // namespace

void PuzzleSlots::Fill() {
    using H = HubSlots;
    H::SudokuWindow::SetDataAndShow.Fill([](int lvl, int hard) { SudokuWindow::inst()->SetDataAndShow(lvl, hard); });
    // Sets a static member of the window class, so it needs no window instance and can be called
    // before the first opening.
    H::SudokuWindow::RewardAdType.Fill([](int type) { SudokuWindow::RewardAdType = type; });
    H::SchultCubeWindow::SetDataAndShow.Fill([](int lvl) { SchultCubeWindow::inst()->SetDataAndShow(lvl); });
    H::KidMemoryGameWindow::SetDataAndShow.Fill([](int lvl) { KidMemoryGameWindow::inst()->SetDataAndShow(lvl); });
    H::KidFindGameEasyWindow::SetDataAndShow.Fill(
        [](int lvl) { KidFindGameEasyWindow::inst()->SetDataAndShow(lvl); });
    H::KidMatchWindow::SetDataAndShow.Fill([](int lvl) { KidMatchWindow::inst()->SetDataAndShow(lvl); });
    H::LinkNumberWindow::SetDataAndShow.Fill([](int lvl) { LinkNumberWindow::inst()->SetDataAndShow(lvl); });
    H::DragLineWindow::SetDataAndShow.Fill([](int lvl) { DragLineWindow::inst()->SetDataAndShow(lvl); });
}
