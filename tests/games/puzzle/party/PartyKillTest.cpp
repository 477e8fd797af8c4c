// The party roster survives a kill -9 on a real SQLite file as far as it was saved: a child changes a team's
// avatar (saved at once), then types a name (kept for the next save) and the app dies; started again on the
// same data folder, the avatar holds, the name is lost and the rules stay seen.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/input/TextInput.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/QuietFork.h"
#include "engine/testing/TempDir.h"
#include "engine/testing/UiDriver.h"
#include "games/puzzle/party/GuestGameMgr.h"
#include "hub/launchers/YouDoIGuestWrap.h"
#include "tests/hub/AsMain.h"
#include "tests/hub/HubFixture.h"

namespace {

constexpr const char* kRows = "UIEngine/windows/setplayerpartygamepanel/center/list/Viewport/Content/player";

engine::testing::HarnessOptions On(const std::filesystem::path& data) {
    engine::testing::HarnessOptions options = as_main::Screen();
    options.dataDir = data;
    options.logLevel = engine::LogLevel::Silent;
    return options;
}

// Runs in the child: nothing here may return.
[[noreturn]] void EditThenDie(const std::filesystem::path& data, const std::string& head) {
    SingletonRegistry::ResetForTests();
    {
        engine::testing::Harness harness(On(data));
        as_main::FillSlots();
        as_main::StartEntry();
        harness.Step(2);
        engine::testing::UiDriver ui(harness);
        YouDoIGuestWrap::Jump(0);
        harness.StepSeconds(0.7);
        ui.Tap("UIEngine/windows/playruleogwindow/tw/btnClose");
        harness.StepSeconds(0.6);
        ui.Tap(std::string(kRows) + "0/btnHead");
        harness.StepSeconds(0.5);
        ui.Tap("UIEngine/windows/chessplayerheadselectwindow/tw/bg/listPlayer/content/" + head);
        ui.Tap("UIEngine/windows/chessplayerheadselectwindow/tw/bg/btnClose");
        harness.StepSeconds(0.6);
        ui.Tap(std::string(kRows) + "1/input");
        engine::TextInput::PushText("Bears");
        harness.Step(2);
        raise(SIGKILL);
    }
    _exit(3);  // not reached
}

TEST(PartyKillTest, TheAvatarHoldsTheUnsavedNameIsLostAndTheRulesStaySeen) {
    engine::testing::TempDir data;
    pid_t child = engine::testing::QuietFork();
    ASSERT_NE(child, -1);
    if (child == 0) EditThenDie(data.path(), "head4");
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    SingletonRegistry::ResetForTests();
    {
        engine::testing::Harness harness(On(data.path()));
        HubFixture::StartUi();
        const GuestGamePlayerDatas teams = GuestGameMgr::inst().GetPlayerSets("YouDoIGuest", {});
        ASSERT_EQ(teams.size(), 2u);
        EXPECT_NE(teams[0]->spName, "head1_1");
        EXPECT_FALSE(teams[0]->spName.empty());
        EXPECT_EQ(teams[0]->name, "Red Team");
        EXPECT_EQ(teams[1]->name, "Green Team");
        EXPECT_EQ(engine::Prefs::GetInt("YOU_DO_I_GUEST_GUIDE9", 0), 1);
    }
    SingletonRegistry::ResetForTests();
}

}  // namespace
