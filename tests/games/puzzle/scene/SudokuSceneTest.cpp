// Picture sudoku in the running app: reached from the hub, the first drop following the hint, wrong and
// refused drops, taps, the drop radius, the stars of the time left, the next board, leaving, a turn of the
// screen; screenshots of 3 x 3 and 6 x 6 boards mid-flash, one in portrait.

#include "core/tasks/TaskManager.h"
#include "engine/gui/LayoutGroup.h"
#include "engine/render/Screen.h"
#include "engine/storage/Prefs.h"
#include "games/puzzle/sudoku/GameInputItem.h"
#include "games/puzzle/sudoku/SudokuElementItem.h"
#include "games/puzzle/sudoku/SudokuMgrExt.h"
#include "games/puzzle/sudoku/SudokuWindow.h"
#include "hub/rules/PlayRuleOgOgWindow.h"
#include "tests/games/puzzle/scene/PuzzleSceneFixture.h"
#include "ui/lists/ListView.h"
#include "ui/widgets/CutDownBar.h"
#include "ui/window/UIManager.h"

namespace {

using Ele = SudokuElement::EleType;

class SudokuSceneTest : public PuzzleSceneFixture {
protected:
    SudokuWindow* win() const { return SudokuWindow::inst(); }
    std::string Board() const {
        static const char* names[] = {"three", "four", "five", "six"};
        return std::string(kWindows) + "sudokuwindow/game/" + names[win()->mySudokuShuJu->CR - 3] + "/listSudoku/grid/";
    }
    std::string Cell(int index) const { return Board() + "cell" + std::to_string(index); }
    std::string Tile(int digit) const {
        return std::string(kWindows) + "sudokuwindow/bottom/numbersPanel/listNumbers" +
               std::to_string(win()->mySudokuShuJu->CR) + "/grid/tile" + std::to_string(digit - 1);
    }
    // Drags the digit's tile onto the cell and lets its flight home end.
    void Drop(int digit, int cell) {
        ASSERT_TRUE(ui->Drag(Tile(digit), Cell(cell)));
        Land();
    }
    void Land() {
        ASSERT_TRUE(harness->StepUntil([this] { return !win()->moveObj.Get(); }, 120));
        Step(2);
    }
    std::vector<int> Empty() const {
        std::vector<int> out;
        for (const auto& e : win()->elements)
            if (e->type != Ele::Kowned) out.push_back(e->index);
        return out;
    }
    int Digit(int cell) const { return win()->elements[static_cast<std::size_t>(cell)]->num; }
    // The empty cell the hint points at: the last one.
    int Hinted() const { return Empty().back(); }
};

TEST_F(SudokuSceneTest, PlaysFromTheHubThroughTheHintToTheResultAndANewBoard) {
    OpenFromHub(OtherGameType::Sudoku, 0);
    SudokuWindow* w = win();
    ASSERT_TRUE(w->isShowing);
    ASSERT_EQ(w->mySudokuShuJu->CR, 3);
    harness->StepSeconds(0.3);
    // A fresh installation: only the hinted tile drags.
    ASSERT_TRUE(w->IsShowingHint());
    const int hinted = Hinted();
    ASSERT_EQ(UIManager::inst().TargetMutually.Get(), w->TileOf(Digit(hinted))->gameObject());
    const int other = Empty().front();
    const int otherDigit = Digit(other) == Digit(hinted) ? Digit(other) % 3 + 1 : Digit(other);
    Drop(otherDigit, other);
    EXPECT_NE(w->elements[other]->type, Ele::Error) << "a tile the hint does not show moved";
    EXPECT_EQ(engine::Prefs::GetInt(SudokuWindow::kFirstPlayKey, 0), 0);

    Drop(Digit(hinted), hinted);
    EXPECT_EQ(w->elements[hinted]->type, Ele::Kowned);
    EXPECT_EQ(engine::Prefs::GetInt(SudokuWindow::kFirstPlayKey, 0), 1);
    EXPECT_FALSE(w->IsShowingHint());
    EXPECT_EQ(UIManager::inst().TargetMutually.Get(), nullptr);

    // A wrong picture shows with its marks; a tap empties it; a drop on a given cell changes nothing.
    const int target = Empty().front();
    const int wrong = Digit(target) % 3 + 1;
    Drop(wrong, target);
    EXPECT_EQ(w->elements[target]->type, Ele::Error);
    EXPECT_TRUE(w->CellItem(target)->error.Get()->activeSelf());
    ASSERT_TRUE(ui->Tap(Cell(target)));
    EXPECT_EQ(w->elements[target]->type, Ele::Unkowned);
    EXPECT_FALSE(w->CellItem(target)->contentGo.Get()->activeSelf());
    ASSERT_TRUE(ui->Tap(Cell(target)));
    EXPECT_EQ(w->elements[target]->type, Ele::Unkowned);
    const int given = w->mySudokuShuJu->sudoku->kownedIndex.front();
    const std::size_t open = Empty().size();
    Drop(Digit(target), given);
    EXPECT_EQ(Empty().size(), open);
    EXPECT_EQ(w->elements[given]->type, Ele::Kowned);
    // Wrong, then right on the same cell: Kowned at once.
    Drop(wrong, target);
    Drop(Digit(target), target);
    EXPECT_EQ(w->elements[target]->type, Ele::Kowned);
    // Without a video the hearts never show.
    EXPECT_FALSE(ChildBinder::Optional<engine::GameObject>(w, "game/topPar/top/heart")->activeSelf());

    // All but the last; a drop that completes a line flashes it (the screenshot catches it lit).
    std::vector<int> left = Empty();
    for (std::size_t i = 0; i + 1 < left.size(); ++i) {
        ASSERT_TRUE(ui->Drag(Tile(Digit(left[i])), Cell(left[i])));
        if (i + 2 == left.size()) {
            Step(3);
            Shot("puzzle_sudoku_3x3_flash.png");
        }
        Land();
    }
    // Half the budget left at the last drop: the result shows a ratio of one half.
    CutDownBar* bar = ChildBinder::Optional<CutDownBar>(w, "game/topPar/slider");
    const float total = SudokuMgrExt::inst().starCtrl.GetSudokuTotalTime(w->sdk.get());
    // The countdown stands at half its budget (stepping there would take minutes of frames).
    bar->curSecond = total / 2;
    const int tasks = TaskManager::inst().GetTypeValue(TaskManager::Sudoku);
    ASSERT_TRUE(ui->Drag(Tile(Digit(Empty().front())), Cell(Empty().front())));
    EXPECT_TRUE(w->mySudokuShuJu->IsWin);
    EXPECT_TRUE(CommonPassWindow::inst()->isShowing);
    EXPECT_NEAR(w->driver.RemainingRatio(), 0.5f, 0.01f);
    EXPECT_EQ(TaskManager::inst().GetTypeValue(TaskManager::Sudoku), tasks + 1);

    // Continued: a new board of the same difficulty, and no hint again.
    const auto previous = w->mySudokuShuJu;
    ContinueResult();
    EXPECT_NE(w->mySudokuShuJu, previous);
    EXPECT_FALSE(w->mySudokuShuJu->IsWin);
    harness->StepSeconds(0.3);
    EXPECT_FALSE(w->IsShowingHint());
    BackAndLeave();
    EXPECT_FALSE(WindowManager::inst().IsWindowShowing<SudokuWindow>());

    // Reopened: still no hint.
    OpenFromHub(OtherGameType::Sudoku, 1);
    harness->StepSeconds(0.3);
    EXPECT_FALSE(win()->IsShowingHint());
    EXPECT_EQ(UIManager::inst().TargetMutually.Get(), nullptr);
}

TEST_F(SudokuSceneTest, ADropChecksTheNearestCellWithin120Pixels) {
    engine::Prefs::SetInt(SudokuWindow::kFirstPlayKey, 1);
    OpenFromHub(OtherGameType::Sudoku, 0);
    harness->StepSeconds(0.3);
    // Cells stand about 260 pixels apart, so a point 121 pixels beside one is farther still from the others.
    const int cell = Empty().front();
    const auto centre = ui->ScreenCenter(Cell(cell));
    const auto from = ui->ScreenCenter(Tile(Digit(cell) % 3 + 1));
    ASSERT_TRUE(centre && from);
    ui->DragBetween(*from, {centre->x - 121, centre->y});
    Land();
    EXPECT_EQ(win()->elements[cell]->type, Ele::Unkowned);
    ui->DragBetween(*from, {centre->x - 119, centre->y});
    Land();
    EXPECT_EQ(win()->elements[cell]->type, Ele::Error);
}

TEST_F(SudokuSceneTest, SixBySixFlashesItsBoxAndATurnBringsThePadBackForTwoSeconds) {
    engine::Prefs::SetInt(SudokuWindow::kFirstPlayKey, 1);
    OpenFromHub(OtherGameType::Sudoku, 2);
    SudokuWindow* w = win();
    w->SetLvl(3);
    harness->StepSeconds(0.3);
    ASSERT_EQ(w->mySudokuShuJu->CR, 6);
    // Fill every empty cell of box 0 but one and the row of its last, so the last drop completes both.
    const auto& box = SudokuMgrExt::inst().GetBoxes(6)[0];
    std::vector<int> open;
    for (int i : box)
        if (w->elements[i]->type != Ele::Kowned) open.push_back(i);
    ASSERT_FALSE(open.empty());
    for (std::size_t i = 0; i + 1 < open.size(); ++i) Drop(Digit(open[i]), open[i]);
    ASSERT_TRUE(ui->Drag(Tile(Digit(open.back())), Cell(open.back())));
    Step(4);
    Shot("puzzle_sudoku_6x6_flash.png");

    ListView* pad = ChildBinder::Optional<ListView>(w, "bottom/numbersPanel/listNumbers6");
    ASSERT_FALSE(pad->grid.Get()->enabled());
    engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
    harness->StepSeconds(0.5);
    EXPECT_TRUE(pad->grid.Get()->enabled());
    Shot("puzzle_sudoku_portrait.png");
    harness->StepSeconds(1.7);
    EXPECT_FALSE(pad->grid.Get()->enabled());
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    harness->StepSeconds(2.5);

    // The guide: the rules pager on the sudoku's pages.
    ASSERT_TRUE(ui->Tap(std::string(kWindows) + "sudokuwindow/top/btnGuide"));
    harness->StepSeconds(0.5);
    ASSERT_TRUE(PlayRuleOgOgWindow::inst()->isShowing);
    Shot("puzzle_sudoku_rules.png");
}

}  // namespace
