// A solved picture's page survives a kill -9, on a real SQLite file: a child process solves a picture by
// taps, waits for the flight into the book, and kills itself; a new engine on the same folder owns the page,
// saved under "TAVOBook" as it was written.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/Prefs.h"
#include "engine/testing/QuietFork.h"
#include "engine/testing/TempDir.h"
#include "hub/book/TavoBookMgr.h"
#include "hub/book/TavoBookWrap.h"
#include "hub/win/PassWindow.h"
#include "tests/hub/HomeFixture.h"

namespace {

engine::testing::HarnessOptions On(const std::filesystem::path& data) {
    engine::testing::HarnessOptions options = HomeFixture::SmallLandscape();
    options.dataDir = data;
    options.logLevel = engine::LogLevel::Silent;
    return options;
}

// Runs in the child: nothing here may return.
[[noreturn]] void SolveThenDie(const std::filesystem::path& data) {
    HubFixture::ResetStatics();
    {
        engine::testing::Harness harness(On(data));
        HubFixture::StartUi();
        TavoBookWrap::inst().Init();
        harness.Step();
        GamePanel::inst()->SetDataAndShow(PuzzleBoard::GameType::Normal);
        harness.StepSeconds(0.6);
        PuzzleGame* game = GamePanel::inst()->games.Get();
        engine::testing::UiDriver ui(harness);
        for (int swaps = 0; swaps < 16 && PuzzleBoard::FirstMisplaced(game->nums()) >= 0; ++swaps) {
            const std::vector<int> nums = game->nums();
            const int home = PuzzleBoard::FirstMisplaced(nums);
            const int at = static_cast<int>(std::find(nums.begin(), nums.end(), home) - nums.begin());
            const std::string tiles = "UIEngine/windows/gamepanel/games/list/content/tile";
            ui.Tap(tiles + std::to_string(home));
            ui.Tap(tiles + std::to_string(at));
            harness.StepSeconds(0.35);
        }
        PassWindow* pass = PassWindow::inst();
        if (!pass->isShowing) _exit(4);
        if (!harness.StepUntil([&] { return !pass->isPlaying; }, 600)) _exit(5);
        raise(SIGKILL);
    }
    _exit(3);  // not reached
}

TEST(BookKillTest, ASolvedPicturesPageIsOwnedAfterAKill) {
    engine::testing::TempDir data;
    pid_t child = engine::testing::QuietFork();
    ASSERT_NE(child, -1);
    if (child == 0) SolveThenDie(data.path());
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    HubFixture::ResetStatics();
    {
        engine::testing::Harness harness(On(data.path()));
        HubFixture::StartUi();
        TavoBookWrap::inst().Init();
        harness.Step();
        TavoBookMgr& book = TavoBookMgr::inst();
        ASSERT_EQ(book.owned.size(), 1u);
        const int id = book.owned.front();
        EXPECT_EQ(engine::Prefs::GetString("TAVOBook", ""), std::to_string(id) + "|");
        // A page of the Normal book.
        int owned = 0;
        for (const auto& page : book.GetTavoBookByType(1)) owned += book.Owned(page) ? 1 : 0;
        EXPECT_EQ(owned, 1);
    }
    HubFixture::ResetStatics();
}

}  // namespace
