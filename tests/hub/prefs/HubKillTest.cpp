// What a child unlocked and did survives a kill -9, on a real SQLite file: a child process pays for a game
// and a difficulty through their questions, launches a game and completes the daily task, then kills
// itself; a new engine on the same data folder finds all of it.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <ctime>

#include "core/economy/MoneyManager.h"
#include "engine/platform/WallClock.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/TempDir.h"
#include "hub/levels/CommonLvlData.h"
#include "tests/hub/HubFixture.h"
#include "tests/hub/prefs/KilledChild.h"
#include "ui/lists/ZinListItem.h"

namespace {

using Type = OtherGameType;

// Today at local noon, so the day does not turn during the test.
void FreezeAtNoon() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    tm.tm_hour = 12;
    tm.tm_min = 0;
    tm.tm_sec = 0;
    engine::WallClock::Set(engine::WallClock::Clock::from_time_t(std::mktime(&tm)));
}

class Started {
public:
    explicit Started(const std::filesystem::path& data) : harness_(OnData(data)) {
        HubFixture::StartUi();
        HubFixture::StartCatalogue();
        harness_.Step();
    }
    // Confirms the question on top.
    void Yes() {
        harness_.StepSeconds(0.3);
        engine::testing::UiDriver ui(harness_);
        auto centre = ui.ScreenCenter("UIEngine/message/messageBox/panel/btn1");
        ASSERT_TRUE(centre);
        ui.TapAt(*centre);
        harness_.StepSeconds(0.4);
    }

private:
    engine::testing::Harness harness_;
};

// Runs in the child: nothing here may return.
[[noreturn]] void PlayThenDie(const std::filesystem::path& data) {
    SingletonRegistry::ResetForTests();
    FreezeAtNoon();
    {
        Started app(data);
        MoneyManager::inst().AddMoney(50, MoneyManager::Money1);
        OtherGameWrap::ClickGameItemCommonUnlockLogic(OtherGameMgr::inst().GetGame(Type::Weight), Type::Weight);
        app.Yes();
        auto row = std::make_shared<CommonLvlData>();
        row->isLock = true;
        row->itemId = 20001;
        row->itemNums = 20;
        auto* item = engine::GameObject::Create("row")->AddComponent<ZinListItem>();
        item->SetData(row);
        OtherGameWrap::ClickLvlItemCommonLogic(item, {}, Type::FindSame, 1);
        app.Yes();
        UserDataHelper::SetOtherGameSee(Type::Memory);
        OtherGameDailyTaskMgr::inst().SetComplected(OtherGameDailyTaskType::EnglishGame);
        raise(SIGKILL);
    }
    _exit(3);  // not reached
}

TEST(HubKillTest, UnlocksSeenFlagsAndTheDailyTaskAreThereAfterAKill) {
    engine::testing::TempDir data;
    RunKilledChild([&] { PlayThenDie(data.path()); });
    if (HasFatalFailure()) return;

    SingletonRegistry::ResetForTests();
    FreezeAtNoon();
    {
        Started app(data.path());
        auto& mgr = OtherGameMgr::inst();
        EXPECT_TRUE(mgr.IsUnlock(Type::Weight, 20001, 30));
        EXPECT_TRUE(mgr.IsUnlock(Type::FindSame, 1, 20001, 20));
        EXPECT_FALSE(mgr.IsUnlock(Type::FindSame, 2, -1, 1));
        EXPECT_FALSE(mgr.IsUnlock(Type::DragLine, 20001, 30));
        EXPECT_EQ(MoneyManager::inst().GetMoney(MoneyManager::Money1), 0);
        EXPECT_EQ(UserDataHelper::GetOtherGameSeeState(Type::Memory), 1);
        EXPECT_EQ(UserDataHelper::GetOtherGameSeeState(Type::FindSame), 0);
        EXPECT_TRUE(OtherGameDailyTaskMgr::inst().IsComplected(OtherGameDailyTaskType::EnglishGame));
    }
    engine::WallClock::Reset();
    SingletonRegistry::ResetForTests();
}

}  // namespace
