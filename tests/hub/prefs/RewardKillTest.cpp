// Rewards survive a kill -9 on a real SQLite file: a child process starts the hub, watches a video that
// unlocks a game, buys hint goods in the shop and completes a diamond purchase, then kills itself; a new
// engine on the same data folder finds all three.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include "core/economy/MoneyManager.h"
#include "core/table/Recharge.h"
#include "engine/testing/TempDir.h"
#include "hub/entry/OtherGameEntry.h"
#include "tests/hub/HubFixture.h"
#include "tests/hub/StartSlots.h"
#include "tests/hub/prefs/KilledChild.h"

namespace {

using Type = OtherGameType;

// Runs in the child: nothing here may return.
[[noreturn]] void EarnThenDie(const std::filesystem::path& data) {
    SingletonRegistry::ResetForTests();
    {
        engine::testing::Harness harness(OnData(data));
        StartSlots slots;
        SlotRecorder ads;
        HubFixture::StartUi();
        OtherGameEntry::inst().Init(Type::NONE);
        harness.Step();

        // A game unlocked by video, asked for through its question.
        OtherGameWrap::ClickGameItemCommonUnlockLogic(OtherGameMgr::inst().GetGame(Type::LinkLine), Type::LinkLine);
        harness.StepSeconds(0.3);
        engine::testing::UiDriver ui(harness);
        auto yes = ui.ScreenCenter("UIEngine/message/messageBox/panel/btn1");
        if (!yes) _exit(4);
        ui.TapAt(*yes);
        harness.StepSeconds(0.4);
        slots.Video(OtherGameWrap::RewardAdTypeGame);

        // Hint goods, then a diamond pack.
        auto goods = std::make_shared<ShopGoods>();
        goods->id = 3;
        goods->item = 20002;
        goods->value = 5;
        slots.goods[3] = goods;
        slots.onBuy(0, 3);
        auto pack = std::make_shared<Recharge>();
        pack->payIdAndroid = "diamond_120";
        pack->value = 120;
        RechargeList::inst().list = {pack};
        slots.onBuySuccess("diamond_120");
        raise(SIGKILL);
    }
    _exit(3);  // not reached
}

TEST(RewardKillTest, AVideoUnlockShopGoodsAndAPurchaseAreThereAfterAKill) {
    engine::testing::TempDir data;
    RunKilledChild([&] { EarnThenDie(data.path()); });
    if (HasFatalFailure()) return;

    SingletonRegistry::ResetForTests();
    {
        engine::testing::Harness harness(OnData(data.path()));
        HubFixture::StartUi();
        HubFixture::StartCatalogue();
        EXPECT_TRUE(OtherGameMgr::inst().IsUnlock(Type::LinkLine, -1, 1));
        EXPECT_FALSE(OtherGameMgr::inst().IsUnlock(Type::DragLine, 20001, 30));
        EXPECT_EQ(MoneyManager::inst().GetMoney(MoneyManager::Tool), 5);
        EXPECT_EQ(MoneyManager::inst().GetMoney(MoneyManager::Money1), 120);
    }
    SingletonRegistry::ResetForTests();
}

}  // namespace
