// Everything a child earned in English survives a kill -9: a child process earns, then kills itself; a new
// engine on the same data folder finds all of it.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/entry/SingletonRegistry.h"
#include "core/tasks/RedPointManager.h"
#include "core/tasks/TaskManager.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/testing/QuietFork.h"
#include "games/english/data/EnglishDinasourMgr.h"
#include "games/english/data/EnglishGameMgr.h"
#include "games/english/data/EnglishGameType.h"
#include "games/english/data/EnglishLearnStateMgr.h"
#include "games/english/data/EnglishWordMgr.h"
#include "tests/games/english/data/EnglishDataFixture.h"

namespace {

using G = EnglishGameType;

// Both the child and the test itself build their options here, so the two runs open the same data
// folder with the same settings.
engine::testing::HarnessOptions On(const std::filesystem::path& data) {
    engine::testing::HarnessOptions options;
    options.dataDir = data;
    options.logLevel = engine::LogLevel::Silent;
    return options;
}

// Runs in the child: nothing here may return.
[[noreturn]] void EarnThenDie(const std::filesystem::path& data) {
    // The fork copies the parent's memory, managers included. They are dropped first, so that what
    // is earned below is loaded and saved through this engine only.
    SingletonRegistry::ResetForTests();
    engine::testing::Harness harness(On(data));
    engine::Resources::SetRoot(EnglishFixtureTables());
    auto& mgr = EnglishGameMgr::inst();
    mgr.Init();
    mgr.ChangeStar(G::WriteUnit, 1, 0, 3, false);  // 3 stars reach the first dinosaur
    // Group 4 is not free in the fixture's tables, so finding it open later proves that the unlock
    // was saved.
    EnglishWordMgr::inst().UnlockGroupForce(4);
    EnglishLearnStateMgr::inst().LearnAlphabet(2, true);
    // SIGKILL cannot be caught: no destructor, exit handler or harness shutdown runs. What
    // survives is what each call above had already handed to storage before it returned.
    raise(SIGKILL);
    _exit(3);  // not reached
}

TEST(EnglishKillTest, StarsUnlocksLearnedLettersAndDinosaursHoldAfterAKill) {
    engine::testing::TempDir data;
    pid_t child = engine::testing::QuietFork();
    ASSERT_NE(child, -1);
    // EarnThenDie never returns, so from here on only the parent runs the test.
    if (child == 0) EarnThenDie(data.path());
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    // A child that aborted earlier would also count as signalled; checking for SIGKILL shows that
    // it got through all its earning first.
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    SingletonRegistry::ResetForTests();
    // The resource root outlives the harness, so it is kept here and put back after the block.
    const auto previous = engine::Resources::root();
    {
        engine::testing::Harness harness(On(data.path()));
        engine::Resources::SetRoot(EnglishFixtureTables());
        auto& mgr = EnglishGameMgr::inst();
        mgr.Init();
        EXPECT_EQ(mgr.GetStar(G::WriteUnit, 1, 0), 3);
        EXPECT_EQ(mgr.GetStars(), 3);
        auto& words = EnglishWordMgr::inst();
        EXPECT_TRUE(words.IsUnlockGroup(4));
        // The free group 1 stays first and the unlocked 4 moves ahead of the locked 2 and 3, which
        // puts it at index 1.
        EXPECT_EQ(words.GetGroupByIdx(1)->id, 4);  // sorted as unlocked at start
        EXPECT_EQ(EnglishLearnStateMgr::inst().alphabets, (std::vector<int>{2}));
        EXPECT_EQ(EnglishDinasourMgr::inst().unlocks, (std::vector<int>{11}));
        EXPECT_TRUE(RedPointManager::inst().GetRedPointState(49));
        EXPECT_EQ(engine::Prefs::GetString("_TaskRecordValue"), "18,3|");
        engine::Resources::UnloadAll();
    }
    engine::Resources::SetRoot(previous);
    SingletonRegistry::ResetForTests();
}

}  // namespace
