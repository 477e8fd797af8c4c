// Every reward show ends, in the running app: a show that cannot go on (an egg without a prize, a broken
// table, the doll on show gone) ends with nothing credited and the claw back to Idle, so the child can play on
// and leave; a show cut short by the app's pause or by the window's end finishes at once and credits its
// prize exactly once.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/platform/StandInOverlay.h"
#include "engine/scene/Object.h"
#include "tests/games/clawmachine/ClawSceneFixture.h"
#include "ui/tween/ZinTweenPos.h"
#include "ui/tween/ZinTweenScale.h"

namespace {

using claw_scene::ClawSceneFixture;

class ClawShowEndsTest : public ClawSceneFixture {
protected:
    ClawShowEndsTest() { StoreEggs(FloorEggs(1, {-340, 0, 340})); }

    static DollRewardComponent* Show() { return ClawWindow() ? ClawWindow()->rewardCom.Get() : nullptr; }
    static std::vector<int> Dolls() { return DollMgr::inst().catchDolls; }
    static void OwnEveryDoll() {
        for (const auto& doll : DollMgr::inst().dollsSort)
            if (!DollMgr::inst().IsUnlockDoll(doll->id)) DollMgr::inst().AddDoll(doll->id);
    }
    // Drops over the egg at x; `atUp` runs once the claw rises with it, then waits for the show to start.
    void CatchUntilShow(float x, const std::function<void()>& atUp = {}) {
        MoveClawTo(x);
        ASSERT_TRUE(Tap(DropPath()));
        ASSERT_TRUE(harness->StepUntil([] { return Claw()->state() == DollClampState::Up; }, 600));
        ASSERT_TRUE(Claw()->catchedEgg) << "nothing caught at " << x;
        if (atUp) atUp();
        ASSERT_TRUE(harness->StepUntil([] { return Claw()->state() == DollClampState::ShowReward; }, 600));
    }
};

TEST_F(ClawShowEndsTest, AShowThatCannotGoOnEndsWithNothingCredited) {
    struct Case {
        const char* name;
        std::function<void()> before;  // before the drop
        std::function<void()> atUp;    // while the claw rises with the egg
        std::function<void()> inShow;
    };
    auto shrinking = [] {
        const ZinTweenScale* s = Show()->twScaleDoll.Get();
        return s && s->isPlaying() && s->to.x == 0;
    };
    const std::vector<Case> cases = {
        {"an egg without a prize (id 0)", {}, [] { Claw()->catchedEgg->id = 0; }, {}},
        {"an egg without groups", [] { DollMgr::inst().GetEgg(1)->groupRate.clear(); }, {}, {}},
        {"a group without dolls", [] { DollMgr::inst().GetEgg(1)->groupRate = {RateInt{9, 1, 1}}; }, {}, {}},
        {"the doll on show gone", {}, {},
         [this] {
             SteerOpening(1, 1);
             ASSERT_TRUE(harness->StepUntil([] { return Show()->dollData != nullptr; }, 300));
             Show()->dollData = nullptr;
         }},
        {"the owned doll gone before its transfer", [] { OwnEveryDoll(); }, {},
         [&] {
             SteerOpening(1, 1);
             ASSERT_TRUE(harness->StepUntil([&] { return Show()->dollData && shrinking(); }, 400));
             Show()->dollData = nullptr;
         }},
    };
    DollMgr::inst().Init();
    const DollEggData packaged = *DollMgr::inst().GetEgg(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case opens the same machine afresh.
        StoreEggs(FloorEggs(1, {-340, 0, 340}));
        OpenFromHub();
        if (c.before) c.before();
        const auto dolls = Dolls();
        const int coins = Coins();
        CatchUntilShow(-340, c.atUp);
        if (c.inShow) c.inShow();
        EXPECT_TRUE(harness->StepUntil([] { return Claw()->state() == DollClampState::Idle; }, 300))
            << "the claw is still in state " << static_cast<int>(Claw()->state());
        EXPECT_FALSE(Show()->showing());
        EXPECT_FALSE(Show()->gameObject()->activeSelf());
        EXPECT_EQ(Dolls(), dolls);
        EXPECT_EQ(Coins(), coins);
        harness->StepSeconds(0.3);
        Back();
        harness->StepSeconds(0.3);
        EXPECT_TRUE(WindowManager::inst().IsWindowShowing<ExitGameWindow>());
        ASSERT_TRUE(Tap("UIEngine/windows/exitgamewindow/btns/btnClose"));
        harness->StepSeconds(0.6);
        EXPECT_FALSE(ClawWindow());
        *DollMgr::inst().GetEgg(1) = packaged;
        harness->StepSeconds(0.6);
    }
}

TEST_F(ClawShowEndsTest, AShowCutShortFinishesAndCreditsOnce) {
    struct Case {
        const char* name;
        int group;
        std::function<void()> waitFor;  // the moment of the cut
        std::function<void()> cut;
    };
    auto pause = [this] {
        harness->engine().SetPaused(true);
        harness->Step(2);
        harness->engine().SetPaused(false);
        // Coming back shows the app-open advert; the child closes it.
        auto advert = [] {
            const engine::StandInOverlay* overlay = engine::StandInOverlay::instance();
            return overlay && overlay->showsAdvert();
        };
        if (harness->StepUntil(advert, 120)) ASSERT_TRUE(Tap("StandInOverlay/advert/btnClose"));
        harness->Step(2);
    };
    auto flying = [] {
        const ZinTweenPos* f = Show()->twPos.Get();
        return f && f->isPlaying();
    };
    const std::vector<Case> cases = {
        {"paused before the egg opens", 1, {}, pause},
        {"paused while the coins fly", 0, [&] { ASSERT_TRUE(harness->StepUntil(flying, 400)); }, pause},
        {"paused while the doll shows", 2, [&] {
             ASSERT_TRUE(harness->StepUntil([] { return Show()->dollData != nullptr; }, 400));
         }, pause},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dolls = Dolls();
        const int coins = Coins();
        if (ClawWindow()) {
            ASSERT_TRUE(Leave());
            harness->StepSeconds(0.6);
        }
        StoreEggs(FloorEggs(1, {-340}));
        OpenFromHub();
        CatchUntilShow(-340);
        SteerOpening(1, c.group);
        if (c.waitFor) c.waitFor();
        c.cut();
        // Finished at once: credited, hidden, the claw free.
        EXPECT_FALSE(Show()->showing());
        EXPECT_EQ(Claw()->state(), DollClampState::Idle);
        const auto credited = Dolls();
        const int paid = Coins();
        if (c.group == 0) {
            EXPECT_EQ(credited, dolls);
            EXPECT_GE(paid - coins, 5);
            EXPECT_LE(paid - coins, 9);
        } else {
            ASSERT_EQ(credited.size(), dolls.size() + 1);
            EXPECT_EQ(DollMgr::inst().dollById.at(credited.back())->group, c.group);
            EXPECT_EQ(Coins(), coins);
        }
        // Nothing more when the show's tweens would have ended.
        harness->StepSeconds(4.0);
        EXPECT_EQ(Dolls(), credited);
        EXPECT_EQ(Coins(), paid);
        EXPECT_TRUE(StoredRecord().eggs && StoredRecord().eggs->empty());
    }
}

TEST_F(ClawShowEndsTest, TheWindowGoneMidShowCreditsThePrizeOnce) {
    OpenFromHub();
    CatchUntilShow(-340);
    SteerOpening(1, 1);
    harness->StepSeconds(0.3);
    engine::Destroy(ClawWindow()->gameObject());
    harness->StepSeconds(2.0);
    ASSERT_EQ(Dolls().size(), 1u);
    EXPECT_EQ(engine::Prefs::GetString("CATCH_DOLLS"), std::to_string(Dolls()[0]) + "|");
    EXPECT_EQ(DollMgr::inst().dollById.at(Dolls()[0])->group, 1);
}

}  // namespace
