// What the player earned survives a kill -9: a child process earns, then kills itself; a new engine on the
// same data folder finds everything.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "core/economy/ItemManager.h"
#include "core/language/LanguageManager.h"
#include "core/economy/MoneyManager.h"
#include "core/entry/SingletonRegistry.h"
#include "core/tasks/TaskHelper.h"
#include "core/tasks/TaskManager.h"
#include "engine/base/Log.h"
#include "engine/testing/Harness.h"
#include "engine/testing/QuietFork.h"
#include "tests/core/entry/EntryFixture.h"

namespace {

// The parent and the child both build their options here, so the second engine opens the very
// folder the first one wrote to.
engine::testing::HarnessOptions On(const std::filesystem::path& data) {
    engine::testing::HarnessOptions options;
    options.dataDir = data;
    options.logLevel = engine::LogLevel::Silent;
    return options;
}

// Runs in the child: nothing here may return.
[[noreturn]] void EarnThenDie(const std::filesystem::path& data) {
    // The fork copied the parent's memory, so singletons already made there are dropped before the
    // child builds its own.
    SingletonRegistry::ResetForTests();
    engine::testing::Harness harness(On(data));
    StartEntry<RecordingEntry>(true);
    harness.Step();
    MoneyManager::inst().AddMoney(100, MoneyManager::Money1);
    ItemManager::inst().Init();
    ItemManager::inst().AddItem(1005, 1);
    TaskHelper::Init({});
    auto& tasks = TaskManager::inst();
    // The first MemoryGame task has a target of 1, so this one notification completes it and its
    // award can be claimed next.
    tasks.NotifyCheckCanComplete(TaskManager::MemoryGame, 1);
    tasks.GetTaskAward(tasks.GetTypeAllTask(TaskManager::MemoryGame).front());
    LanguageManager::inst().SetLanguageType(LanguageType::KOR);
    engine::LogError("killed right after this");
    // SIGKILL cannot be caught, so no destructor or exit handler runs, and the next start finds
    // only what has already left the process.
    raise(SIGKILL);
    _exit(3);  // not reached
}

TEST(KillTest, EverythingEarnedIsThereAfterAKill) {
    engine::testing::TempDir data;
    pid_t child = engine::testing::QuietFork();
    ASSERT_NE(child, -1);
    if (child == 0) EarnThenDie(data.path());
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Had the child reached its _exit(3), this check would fail; death by some other signal fails
    // on the next one.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    SingletonRegistry::ResetForTests();
    {
        // The engine lives in its own block so that it is gone before the final reset of the
        // singletons.
        engine::testing::Harness harness(On(data.path()));
        StartEntry<RecordingEntry>(true);
        harness.Step();  // the first frame writes what the dead process left pending
        EXPECT_NE(ReadFile(data.path() / "log.txt").find("killed right after this\n"), std::string::npos);

        const auto& firstTask = TaskList::inst().list.front();  // type 1, target 1, diamonds
        ASSERT_EQ(firstTask->type, TaskManager::MemoryGame);
        ASSERT_EQ(firstTask->rewardId, 20001);
        // 100 were added directly and the rest is the award claimed in the child, so losing either
        // one changes the sum.
        EXPECT_EQ(MoneyManager::inst().GetMoney(MoneyManager::Money1), 100 + firstTask->rewardCount);
        ItemManager::inst().Init();
        EXPECT_EQ(ItemManager::inst().GetItemCount(1005), 1);
        TaskHelper::Init({});
        // An unknown id reads as 0, so a lost claim cannot pass for the expected 2.
        EXPECT_EQ(TaskManager::inst().taskStatus.get(firstTask->id, 0), 2);
        EXPECT_EQ(TaskManager::inst().GetTypeValue(TaskManager::MemoryGame), 1);
        EXPECT_EQ(LanguageManager::inst().languageType(), LanguageType::KOR);
    }
    SingletonRegistry::ResetForTests();
}

}  // namespace
