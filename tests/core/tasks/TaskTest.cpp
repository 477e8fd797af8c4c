/*
 * Drives the task manager through whole runs: a reported type and value completes tasks, a claimed
 * award pays money or items, and the saved strings, the badge and the recorded events have to
 * agree. A task's status goes from 0 to 1 when it is completed and to 2 once its award is taken.
 * The fixture readies the managers for money, items and badges, but each test starts the tasks
 * itself, directly or through TaskHelper.
 */
#include <gtest/gtest.h>

#include "core/economy/ItemManager.h"
#include "core/economy/MoneyManager.h"
#include "core/tasks/RedPointManager.h"
#include "core/tasks/TaskHelper.h"
#include "core/tasks/TaskManager.h"
#include "engine/storage/Prefs.h"
#include "tests/core/economy/EconomyFixture.h"

namespace {

class TaskTest : public EconomyFixture {
protected:
    TaskTest() {
        MoneyManager::inst().Init();
        ItemManager::inst().Init();
        RedPointManager::inst().Init();
        // Both sources write to the one events list, so a test can compare the order across them.
        ListenDispatcher({"NotifyTaskComplete", "NotifyTaskGetAward", "OnMoneyChange", "OnItemCountChange"});
        ListenBroader("OnRedPointChange");
    }
    // Bound before the constructor body runs, so TaskManager::inst() is called ahead of the Init
    // calls above.
    TaskManager& tasks = TaskManager::inst();
    // An id with no entry reads as 0, the same as a task not yet completed.
    int Status(int id) { return tasks.taskStatus.get(id, 0); }
};

TEST_F(TaskTest, AReportCompletesTasksUpToTheReportedValueAndTheRecordOnlyRises) {
    tasks.Init(false, {});
    tasks.NotifyCheckCanComplete(1, 5);
    EXPECT_EQ(Status(11), 1);
    EXPECT_EQ(Status(12), 1);
    EXPECT_EQ(Status(13), 0);
    EXPECT_EQ(tasks.GetTypeValue(1), 5);
    EXPECT_EQ(engine::Prefs::GetString("_TaskStatus"), "11,1|12,1|");
    EXPECT_EQ(engine::Prefs::GetString("_TaskRecordValue"), "1,5|");

    events.clear();
    tasks.NotifyCheckCanComplete(1, 3);
    // A lower report that meets targets already reached announces nothing a second time.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(tasks.GetTypeValue(1), 5);
    EXPECT_EQ(Status(13), 0);

    // The reported value decides, not the record: 10 completes task 13 even though nothing reported 10 before.
    tasks.NotifyCheckCanComplete(1, 10);
    EXPECT_EQ(Status(13), 1);
    EXPECT_EQ(tasks.GetTypeValue(2), 0);
}

TEST_F(TaskTest, RewardsWaitForThePlayerAndLightTheAchievementBadge) {
    TaskHelper::Init({});
    EXPECT_FALSE(RedPointManager::inst().GetRedPointState(4));
    events.clear();
    tasks.NotifyCheckCanComplete(2, 1);
    EXPECT_EQ(Status(21), 1);
    EXPECT_TRUE(tasks.CanGetAward(tasks.GetTask(21).get()));
    EXPECT_FALSE(tasks.IsGetAward(tasks.GetTask(21).get()));
    EXPECT_TRUE(RedPointManager::inst().GetRedPointState(4));
    EXPECT_EQ(events, (std::vector<std::string>{"NotifyTaskComplete #21", "OnRedPointChange 4=on"}));

    events.clear();
    tasks.GetTaskAward(tasks.GetTask(21));
    tasks.GetTaskAward(tasks.GetTask(21));  // a second time pays nothing
    EXPECT_EQ(Status(21), 2);
    EXPECT_TRUE(tasks.IsGetAward(tasks.GetTask(21).get()));
    EXPECT_EQ(MoneyManager::inst().GetMoney(MoneyManager::Money1), 7);
    EXPECT_EQ(engine::Prefs::GetString("Brambly_Moneys"), "0,7|");
    EXPECT_EQ(engine::Prefs::GetString("_TaskStatus"), "21,2|");
    EXPECT_FALSE(RedPointManager::inst().GetRedPointState(4));
    // The award is paid first, then announced, and the badge goes out last, once no award is left
    // to take.
    EXPECT_EQ(events, (std::vector<std::string>{"OnMoneyChange 0,7", "NotifyTaskGetAward #21", "OnRedPointChange 4=off"}));
}

TEST_F(TaskTest, ItemRewardsAreCountedAndStoredAtOnce) {
    TaskHelper::Init({});
    tasks.NotifyCheckCanComplete(1, 5);
    EXPECT_TRUE(tasks.HasCanGetAwardTask());
    tasks.GetTaskAward(tasks.GetTask(12));
    EXPECT_EQ(ItemManager::inst().GetItemCount(1001), 2);
    EXPECT_EQ(engine::Prefs::GetString("Brambly_Items"), "1001,2|");
    EXPECT_TRUE(RedPointManager::inst().GetRedPointState(4));  // task 11 still waits
    tasks.GetTaskAward(tasks.GetTask(11));
    EXPECT_FALSE(RedPointManager::inst().GetRedPointState(4));
}

TEST_F(TaskTest, AutomaticAwardsAreTakenRightAfterTheCompletionIsHeard) {
    tasks.Init(true, {});
    tasks.NotifyCheckCanComplete(2, 3);
    EXPECT_EQ(Status(21), 2);
    EXPECT_TRUE(tasks.IsGetAward(tasks.GetTask(21).get()));
    // One report carries task 21 from 0 through 1 to 2, with the payment between the two notices.
    EXPECT_EQ(events, (std::vector<std::string>{"NotifyTaskComplete #21", "OnMoneyChange 0,7", "NotifyTaskGetAward #21"}));
}

TEST_F(TaskTest, FilteredTypesLeaveTheSharedTableForTheRun) {
    tasks.Init(false, {1});
    EXPECT_EQ(tasks.GetTask(11), nullptr);
    EXPECT_TRUE(tasks.GetTypeAllTask(1).empty());
    // The filter takes entries out of TaskList itself, so other readers of that list lose type 1
    // as well.
    ASSERT_EQ(TaskList::inst().list.size(), 1u);
    EXPECT_EQ(TaskList::inst().list[0]->id, 21);
    tasks.NotifyCheckCanComplete(1, 100);
    EXPECT_FALSE(tasks.HasCanGetAwardTask());
    EXPECT_EQ(tasks.GetTypeValue(1), 100);  // the record is still kept
}

TEST_F(TaskTest, ReportsThatAreNotTwoIntegersAreIgnored) {
    tasks.Init(false, {});
    // Wrong in turn: nothing held, a bare int, a vector one short, and text that only looks like a
    // pair.
    const std::any payloads[] = {std::any{}, std::any(5), std::any(std::vector<int>{1}), std::any(std::string("1,5"))};
    for (const auto& p : payloads) tasks.CheckTaskCanComplete(p);
    EXPECT_TRUE(tasks.taskStatus.empty());
    EXPECT_FALSE(engine::Prefs::HasKey("_TaskStatus"));
    // The bus key reaches the manager too.
    EventDispatcher::inst().DispatchEvent("CheckTaskCanComplete", std::vector<int>{1, 1, 99});
    // The first two integers are taken as type 1 and value 1; a third one does not make the report
    // invalid.
    EXPECT_EQ(Status(11), 1);
}

TEST_F(TaskTest, StateSurvivesAReload) {
    tasks.Init(false, {});
    tasks.NotifyCheckCanComplete(1, 5);
    tasks.GetTaskAward(tasks.GetTask(11));
    // From here only what was saved to Prefs can come back. The tasks reference was bound before
    // the reset, so the checks below go through again.
    SingletonRegistry::ResetForTests();
    auto& again = TaskManager::inst();
    again.Init(false, {});
    EXPECT_EQ(again.taskStatus.get(11, 0), 2);
    EXPECT_EQ(again.taskStatus.get(12, 0), 1);
    EXPECT_EQ(again.GetTypeValue(1), 5);
    EXPECT_EQ(again.GetTaskClassify(1)->desc2, "memory");
    EXPECT_EQ(again.GetTaskClassify(9), nullptr);
    EXPECT_EQ(again.GetDesc(again.GetTask(13).get()), "win 10 times: {1}");
    EXPECT_EQ(again.GetDesc(nullptr), "");
}

}  // namespace
