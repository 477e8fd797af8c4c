// What the puzzles save survives a kill -9 on a real SQLite file: a child makes its first correct sudoku
// drop, wins a Schulte game, turns hide-found on and kills itself; a new engine on the same data folder
// finds the hint gone, the Schulte win counted and the switch on.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "core/tasks/TaskManager.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/QuietFork.h"
#include "engine/testing/TempDir.h"
#include "engine/testing/UiDriver.h"
#include "games/puzzle/schulte/SchultCubeWindow.h"
#include "games/puzzle/sudoku/GameInputItem.h"
#include "games/puzzle/sudoku/SudokuWindow.h"
#include "tests/hub/HubFixture.h"

namespace {

engine::testing::HarnessOptions On(const std::filesystem::path& data) {
    engine::testing::HarnessOptions options;
    options.width = 1920;
    options.height = 1080;
    options.dataDir = data;
    options.logLevel = engine::LogLevel::Silent;
    return options;
}

// Runs in the child: nothing here may return.
[[noreturn]] void PlayThenDie(const std::filesystem::path& data) {
    SingletonRegistry::ResetForTests();
    {
        engine::testing::Harness harness(On(data));
        HubFixture::StartUi();
        HubFixture::StartCatalogue();
        harness.Step(2);
        engine::testing::UiDriver ui(harness);
        SudokuWindow* sudoku = SudokuWindow::inst();
        sudoku->SetDataAndShow(0, 0);
        harness.StepSeconds(0.6);
        int cell = -1;
        for (const auto& e : sudoku->elements)
            if (e->type == SudokuElement::EleType::Unkowned) cell = e->index;
        const std::string board = "UIEngine/windows/sudokuwindow/";
        ui.Drag(board + "bottom/numbersPanel/listNumbers3/grid/tile" +
                    std::to_string(sudoku->elements[static_cast<std::size_t>(cell)]->num - 1),
                board + "game/three/listSudoku/grid/cell" + std::to_string(cell));
        harness.Step(2);
        sudoku->Hide();
        harness.Step(2);

        SchultCubeWindow* schulte = SchultCubeWindow::inst();
        schulte->SetDataAndShow(0);
        harness.StepSeconds(0.6);
        for (int n = 1; n <= 9; ++n) {
            // Hide-found turned on in the middle of the game.
            if (n == 5) ui.Tap("UIEngine/windows/schultcubewindow/top/btnHideUsed");
            const auto at = std::find(schulte->numbers.begin(), schulte->numbers.end(), n) - schulte->numbers.begin();
            ui.Tap("UIEngine/windows/schultcubewindow/game/nums/grid/num" + std::to_string(at));
        }
        raise(SIGKILL);
    }
    _exit(3);  // not reached
}

TEST(PuzzleKillTest, TheHintFlagASchulteWinAndHideFoundSurviveAKill) {
    engine::testing::TempDir data;
    pid_t child = engine::testing::QuietFork();
    ASSERT_NE(child, -1);
    if (child == 0) PlayThenDie(data.path());
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    SingletonRegistry::ResetForTests();
    {
        engine::testing::Harness harness(On(data.path()));
        HubFixture::StartUi();
        HubFixture::StartCatalogue();
        EXPECT_EQ(engine::Prefs::GetInt(SudokuWindow::kFirstPlayKey, 0), 1);
        EXPECT_EQ(engine::Prefs::GetInt("SchultCube_HideUsed", 0), 1);
        EXPECT_EQ(TaskManager::inst().GetTypeValue(TaskManager::SchultCube), 1);
        EXPECT_EQ(TaskManager::inst().GetTypeValue(TaskManager::Sudoku), 0);
    }
    SingletonRegistry::ResetForTests();
}

}  // namespace
