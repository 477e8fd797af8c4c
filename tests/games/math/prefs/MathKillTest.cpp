// A child's math scores survive a kill -9 on a real SQLite file: a child process answers two right in cubes,
// ends an Endless run with them and kills itself at once; a new engine on the same data folder finds the live
// best, the result best and the cube task's count.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/tasks/TaskManager.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/QuietFork.h"
#include "engine/testing/TempDir.h"
#include "games/math/common/CalGameExt.h"
#include "games/math/host/CalOtherGameOverPanel.h"
#include "games/math/host/OtherGamePanel.h"
#include "games/math/view/BaseGameUI.h"
#include "games/math/view/AskBtnBase.h"
#include "tests/hub/HubFixture.h"

namespace {

using Game = OperationGameType;
using Mode = CalGameModeType;
using Hard = CalGameHardType;

engine::testing::HarnessOptions On(const std::filesystem::path& data) {
    engine::testing::HarnessOptions options = HubFixture::Landscape();
    options.dataDir = data;
    options.logLevel = engine::LogLevel::Silent;
    return options;
}

void Answer(BaseGameUI* view, bool right) {
    const CalGameDataPtr& q = view->currentData();
    if (!q) return;
    const int index = right ? q->rightIndex : (q->rightIndex + 1) % static_cast<int>(q->answers.size());
    if (AskBtnBase* btn = view->anses[static_cast<std::size_t>(index)].Get(); btn && btn->OnClickBtn) btn->OnClickBtn();
}

// Runs in the child: nothing here may return.
[[noreturn]] void PlayThenDie(const std::filesystem::path& data) {
    SingletonRegistry::ResetForTests();
    {
        engine::testing::Harness harness(On(data));
        HubFixture::StartUi();
        HubFixture::StartCatalogue();
        harness.Step(2);
        OtherGamePanel* host = OtherGamePanel::inst();
        host->SetDataAndShow(Game::CalCube, Mode::Endless, Hard::Easy, false);
        harness.StepSeconds(0.6);
        if (BaseGameUI* view = host->gameUI.Get()) {
            Answer(view, true);
            Answer(view, true);
            Answer(view, false);
            harness.StepSeconds(3.2);
        }
        if (CalOtherGameOverPanel::inst()->isShowing) raise(SIGKILL);
    }
    _exit(3);  // the run did not end
}

TEST(MathKillTest, BothBestsAndTheTaskCountAreThereAfterAKill) {
    engine::testing::TempDir data;
    pid_t child = engine::testing::QuietFork();
    ASSERT_NE(child, -1);
    if (child == 0) PlayThenDie(data.path());
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    SingletonRegistry::ResetForTests();
    {
        engine::testing::Harness harness(On(data.path()));
        HubFixture::StartUi();
        HubFixture::StartCatalogue();
        EXPECT_EQ(engine::Prefs::GetInt("CalCube_Endless_1", 0), 2);
        EXPECT_EQ(CalGameExt::GetBestScore(Game::CalCube, Mode::Endless, Hard::Easy), 2);
        EXPECT_EQ(TaskManager::inst().GetTypeValue(static_cast<int>(Game::CalCube)), 2);
    }
    SingletonRegistry::ResetForTests();
}

}  // namespace
