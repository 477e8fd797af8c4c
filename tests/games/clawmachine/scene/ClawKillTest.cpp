// What a child won is there after the app is killed (kill -9) on a real SQLite file: a child process plays the
// claw machine from the hub and kills itself; a new app on the same data folder reads the store.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "engine/testing/QuietFork.h"
#include "engine/testing/TempDir.h"
#include "tests/games/clawmachine/ClawSceneFixture.h"

namespace {

using claw_scene::ClawSceneFixture;

struct ClawRunOn : ClawSceneFixture {
    explicit ClawRunOn(const std::filesystem::path& data) : ClawSceneFixture(On(data)) {}
    void TestBody() override {}
    using ClawSceneFixture::AnswerBox;
    using ClawSceneFixture::harness;
    using ClawSceneFixture::SteerOpening;
    using ClawSceneFixture::Tap;
    using ClawSceneFixture::WaitIdle;

    static engine::testing::HarnessOptions On(const std::filesystem::path& data) {
        engine::testing::HarnessOptions options = AsMain();
        options.dataDir = data;
        options.logLevel = engine::LogLevel::Silent;
        return options;
    }
    // Opens the machine with one common egg on the left and drops on it; the show has started.
    void CatchTheEgg() {
        StoreEggs(FloorEggs(1, {-340}));
        OpenFromHub();
        MoveClawTo(-340);
        DropAndLift();
    }
};

// Runs `play` in a child process on `data`, which then dies by SIGKILL; nothing here returns.
void PlayThenDie(const std::filesystem::path& data, const std::function<void(ClawRunOn&)>& play) {
    pid_t child = engine::testing::QuietFork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        {
            ClawRunOn run(data);
            play(run);
            raise(SIGKILL);
        }
        _exit(3);  // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
}

TEST(ClawKillTest, ADollWonAndAPaidRefillAreThereAfterAKill) {
    engine::testing::TempDir data;
    PlayThenDie(data.path(), [](ClawRunOn& run) {
        run.CatchTheEgg();
        run.SteerOpening(1, 1);
        run.WaitIdle();
        MoneyManager::inst().AddMoney(25, MoneyManager::DollCoin);
        run.Tap(std::string(claw_scene::kWindow) + "/top2/topPar/top/time/btnChange");
        run.AnswerBox(true);
    });

    ClawRunOn after(data.path());
    DollMgr& mgr = DollMgr::inst();
    mgr.Init();
    ASSERT_EQ(mgr.catchDolls.size(), 1u);
    EXPECT_EQ(mgr.dollById.at(mgr.catchDolls[0])->group, 1);
    EXPECT_EQ(MoneyManager::inst().GetMoney(MoneyManager::DollCoin), 5);
    EXPECT_EQ(engine::Prefs::GetString("DOLL_MECHINE_DATA_1"), R"({"eggs":[],"prevTime":0})");
}

TEST(ClawKillTest, APrizeOfAShowCutShortByAPauseIsCreditedOnce) {
    engine::testing::TempDir data;
    PlayThenDie(data.path(), [](ClawRunOn& run) {
        run.CatchTheEgg();
        run.SteerOpening(1, 1);
        run.harness->engine().SetPaused(true);
    });

    ClawRunOn after(data.path());
    DollMgr& mgr = DollMgr::inst();
    mgr.Init();
    ASSERT_EQ(mgr.catchDolls.size(), 1u);
    EXPECT_EQ(mgr.dollById.at(mgr.catchDolls[0])->group, 1);
    // The egg is out of the machine: it cannot be caught a second time.
    const auto record = mgr.GetMechineSaveData(1);
    ASSERT_TRUE(record && record->eggs);
    EXPECT_TRUE(record->eggs->empty());
}

}  // namespace
