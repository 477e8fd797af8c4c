// The claw machine in the running app, headless, as a child plays it: opened from the hub's catalogue row,
// the lever held by a long drag, eggs caught under real 2D physics and opened into a new doll, coins and an
// owned doll's transfer, an empty drop, the interstitial of the third reward, the idle hints, the
// collection, the claw heads with the hub's unlock question, the paid refill, leaving and reopening.
// Screenshots of each screen (open them and look).

#include <gtest/gtest.h>

#include <set>

#include "core/audio/SoundManager.h"
#include "engine/render/Sprite.h"
#include "engine/testing/UiDriver.h"
#include "games/clawmachine/collection/DollCollectionListItem.h"
#include "games/clawmachine/collection/DollCollectionWindow.h"
#include "games/clawmachine/heads/DollHeadSelectWindow.h"
#include "hub/dialogs/UnlockDialog.h"
#include "hub/widgets/AutoBgSizeComponentOG.h"
#include "tests/games/clawmachine/ClawSceneFixture.h"
#include "ui/hints/ZinClickFinger.h"
#include "ui/hints/ZinDragFinger.h"
#include "ui/lists/ZinListViewPlus.h"

namespace {

using claw_scene::ClawSceneFixture;
using claw_scene::kWindow;

class ClawSceneTest : public ClawSceneFixture {
protected:
    ClawSceneTest() {
        // The home screen, under every window in the app, is landscape; it is not in this build, so the hub
        // window stands in for it.
        WindowDirSetMgr::inst().Add(WindowDirSetMgr::WindowDir::Landscape, "MoreFunWindow");
    }
    static std::vector<int> Dolls() { return DollMgr::inst().catchDolls; }
};

TEST_F(ClawSceneTest, FromTheHubRowAChildCatchesDollsCoinsAndATransfer) {
    // Four common eggs along the left, nothing on the right.
    StoreEggs(FloorEggs(1, {-340, -190, -40, 110}));
    bool portraitAtShow = false;
    const int token = WindowManager::inst().OnShow.Add([&](::Window* w) {
        if (w && w->ClassName() == CatchDollWindow::kClassName) portraitAtShow = Portrait();
    });
    ASSERT_FALSE(Portrait());
    OpenFromHub();
    WindowManager::inst().OnShow.Remove(token);
    EXPECT_TRUE(portraitAtShow);
    EXPECT_EQ(Analytics().back(), "OtherGame_DollCatcher");
    // Restored where they were saved, none refilled.
    ExpectEggsAt(Eggs()->GetEggDatas(), FloorEggs(1, {-340, -190, -40, 110}));
    harness->StepSeconds(1.0);
    Shot("claw_machine_restored.png");

    // A new doll: lifted, shown, flown to the collection and stored when it lands.
    MoveClawTo(-340);
    ASSERT_TRUE(Tap(DropPath()));
    ASSERT_TRUE(harness->StepUntil([] { return Claw()->state() == DollClampState::Up; }, 600));
    harness->StepSeconds(0.5);
    Shot("claw_lifting_egg.png");
    ASSERT_TRUE(harness->StepUntil([] { return Claw()->state() == DollClampState::ShowReward; }, 600));
    SteerOpening(1, 1);
    harness->StepSeconds(1.6);
    ASSERT_TRUE(ClawWindow()->rewardCom->dollData);
    Shot("claw_reward_doll.png");
    EXPECT_TRUE(Dolls().empty()) << "credited before its flight landed";
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(Dolls().size(), 1u);
    EXPECT_EQ(engine::Prefs::GetString("CATCH_DOLLS"), std::to_string(Dolls()[0]) + "|");
    EXPECT_EQ(Eggs()->eggsScene.size(), 3u);
    EXPECT_EQ(StoredRecord().eggs->size(), 3u);  // saved after the reward

    // Coins: 5 to 9 claw coins, saved at once.
    const int before = Coins();
    MoveClawTo(-190);
    DropAndLift();
    ASSERT_EQ(Claw()->state(), DollClampState::ShowReward);
    SteerOpening(1, 0);
    harness->StepSeconds(1.4);
    Shot("claw_reward_coins.png");
    ASSERT_TRUE(WaitIdle());
    EXPECT_GE(Coins() - before, 5);
    EXPECT_LE(Coins() - before, 9);
    EXPECT_EQ(Calls("ShowIntersAds"), 0);

    // Every doll owned: the doll shows, then its transfer flies to the coins; no doll is added.
    for (const auto& doll : DollMgr::inst().dollsSort)
        if (!DollMgr::inst().IsUnlockDoll(doll->id)) DollMgr::inst().AddDoll(doll->id);
    const auto owned = Dolls();
    const int coins = Coins();
    CatchAt(-40, 1, 1);
    EXPECT_EQ(Dolls(), owned);
    EXPECT_EQ(Coins() - coins, 3);  // group 1 transfers 3 claw coins
    // The third reward of the opening asks for one interstitial.
    EXPECT_EQ(Calls("ShowIntersAds"), 1);

    // An empty drop on the right: nothing shown, nothing given; the back key meanwhile is ignored.
    const int coinsNow = Coins();
    MoveClawTo(330);
    ASSERT_TRUE(Tap(DropPath()));
    harness->StepSeconds(0.3);
    Back();
    harness->StepSeconds(0.3);
    EXPECT_FALSE(WindowManager::inst().IsWindowShowing<ExitGameWindow>());
    ASSERT_TRUE(WaitIdle());
    EXPECT_FALSE(ClawWindow()->rewardCom->showing());
    EXPECT_EQ(Coins(), coinsNow);
    EXPECT_EQ(Dolls(), owned);
    EXPECT_EQ(Eggs()->eggsScene.size(), 1u);
    // Right after, the back key asks to leave.
    Back();
    harness->StepSeconds(0.3);
    EXPECT_TRUE(WindowManager::inst().IsWindowShowing<ExitGameWindow>());
}

TEST_F(ClawSceneTest, HintsTheCollectionAndTheClawHeads) {
    StoreEggs(FloorEggs(2, {-300, 0, 300}));
    OpenFromHub();
    // Five idle seconds: the lever hint; after a move: the drop button's.
    auto dragHand = [] { return ZinDragFinger::inst()->gameObject()->activeSelf(); };
    auto tapHand = [] { return ZinClickFinger::inst()->gameObject()->activeSelf(); };
    harness->StepSeconds(4.0);
    EXPECT_FALSE(dragHand());
    EXPECT_TRUE(harness->StepUntil(dragHand, 150));
    Shot("claw_hint_lever.png");
    HoldLever(1, 20);
    EXPECT_FALSE(ZinDragFinger::inst()->gameObject()->activeSelf());
    harness->StepSeconds(4.0);
    EXPECT_FALSE(tapHand());
    EXPECT_TRUE(harness->StepUntil(tapHand, 150));
    Shot("claw_hint_drop.png");

    // The collection: owned dolls in colour, the others locked.
    DollMgr::inst().AddDoll(1);
    DollMgr::inst().AddDoll(23);
    ASSERT_TRUE(Tap(std::string(kWindow) + "/top2/topPar/btnBg"));
    harness->StepSeconds(0.4);
    EXPECT_FALSE(ZinClickFinger::inst()->gameObject()->activeSelf());  // hidden when a window shows
    auto* list = DollCollectionWindow::inst()->list.Get();
    ASSERT_TRUE(list);
    int colour = 0, locked = 0;
    for (const auto& ref : list->items) {
        auto* cell = dynamic_cast<DollCollectionListItem*>(ref.Get());
        if (!cell || !cell->doll) continue;
        const bool owned = cell->doll->id == 1 || cell->doll->id == 23;
        EXPECT_EQ(cell->icon->gameObject()->activeSelf(), owned) << cell->doll->id;
        EXPECT_EQ(cell->icon2->gameObject()->activeSelf(), !owned) << cell->doll->id;
        (owned ? colour : locked) += 1;
    }
    EXPECT_GE(colour, 1);  // doll 23 is in the last group, at the list's end
    EXPECT_GT(locked, 10);
    Shot("claw_collection.png");
    Back();
    harness->StepSeconds(0.4);
    EXPECT_FALSE(WindowManager::inst().IsWindowShowing<DollCollectionWindow>());

    // The heads: a locked one asks the hub's question; paying chooses it and the claw wears it.
    MoneyManager::inst().AddMoney(30, MoneyManager::DollCoin);
    ASSERT_TRUE(Tap(std::string(kWindow) + "/top2/topPar/btnHead"));
    harness->StepSeconds(0.4);
    Shot("claw_heads.png");
    const std::string cells = "UIEngine/windows/dollheadselectwindow/tw/bg/listHead/content/item";
    ASSERT_TRUE(Tap(cells + "1"));
    harness->StepSeconds(0.3);
    ASSERT_EQ(OpenBoxes(), 1);
    EXPECT_NE(TopBoxText().find("x30"), std::string::npos) << TopBoxText();
    Shot("claw_heads_unlock.png");
    AnswerBox(true);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(engine::Prefs::GetInt("DOLL_HEAD_SKIN", 0), 10102);
    const auto* head = Claw()->iconHead->GetSprite().get();
    ASSERT_TRUE(head);
    EXPECT_EQ(head->name(), "dog");
    // The free one chooses at once, without a question.
    ASSERT_TRUE(Tap(cells + "0"));
    harness->StepSeconds(0.3);
    EXPECT_EQ(OpenBoxes(), 0);
    EXPECT_EQ(engine::Prefs::GetInt("DOLL_HEAD_SKIN", 0), 10101);
    EXPECT_EQ(Claw()->iconHead->GetSprite()->name(), "cat");
    Back();
    harness->StepSeconds(0.5);
    EXPECT_FALSE(WindowManager::inst().IsWindowShowing<DollHeadSelectWindow>());
}

TEST_F(ClawSceneTest, PaidRefillLeavingAndReopening) {
    StoreEggs(FloorEggs(3, {-200, 200}));
    OpenFromHub();
    const std::string refill = std::string(kWindow) + "/top2/topPar/top/time/btnChange";
    // 19 coins: the question, then only the shortage tip.
    MoneyManager::inst().AddMoney(19, MoneyManager::DollCoin);
    ASSERT_TRUE(Tap(refill));
    harness->StepSeconds(0.3);
    EXPECT_NE(TopBoxText().find("x20"), std::string::npos) << TopBoxText();
    Shot("claw_refill_question.png");
    AnswerBox(true);
    EXPECT_EQ(Coins(), 19);
    EXPECT_EQ(ShownTips().size(), 1u);
    ExpectEggsAt(Eggs()->GetEggDatas(), FloorEggs(3, {-200, 200}));
    harness->StepSeconds(2.0);
    // 20 coins: new eggs at once; the record says time 0 and no eggs until the next save.
    MoneyManager::inst().AddMoney(1, MoneyManager::DollCoin);
    ASSERT_TRUE(Tap(refill));
    AnswerBox(true);
    const std::int64_t refilledAt = UtilsTime::GetNowSecond();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Eggs()->eggsScene.size(), 12u);
    EXPECT_EQ(StoredRecord().prevTime, 0);
    EXPECT_TRUE(StoredRecord().eggs && StoredRecord().eggs->empty());
    harness->StepSeconds(4.0);
    Shot("claw_machine_settled.png");

    // Leaving stores the eggs where they lie; the screen turns back.
    const auto lying = Eggs()->GetEggDatas();
    ASSERT_TRUE(Leave());
    Shot("claw_left.png");
    EXPECT_EQ(StoredRecord().eggs, lying);
    EXPECT_NEAR(StoredRecord().prevTime, refilledAt, 1);  // the refill's time
    EXPECT_FALSE(ClawWindow());
    EXPECT_FALSE(Portrait());

    // Reopened: the same eggs.
    harness->StepSeconds(0.6);
    OpenFromHub();
    ExpectEggsAt(Eggs()->GetEggDatas(), lying);
    ASSERT_TRUE(Leave());

    // 31 minutes later by the device clock: a new set.
    engine::WallClock::Advance(std::chrono::minutes(31));
    harness->StepSeconds(0.6);
    OpenFromHub();
    EXPECT_EQ(Eggs()->eggsScene.size(), 12u);
    EXPECT_NE(Eggs()->GetEggDatas(), lying);
    EXPECT_NEAR(DollMgr::inst().GetMechineSaveData(1)->prevTime, UtilsTime::GetNowSecond(), 1);
}

}  // namespace
