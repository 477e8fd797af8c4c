// Every reward show ends, in the running app: a show that cannot go on (an egg without a prize, a broken
// table, the doll on show gone) ends with nothing credited and the claw back to Idle, so the child can play on
// and leave; a show cut short by the app's pause or by the window's end finishes at once and credits its
// prize exactly once.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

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

// A show that cannot go on, by what breaks it.
enum class Broken { EggWithoutPrize, EggWithoutGroups, GroupWithoutDolls, DollOnShowGone, OwnedDollGoneBeforeTransfer };

const char* NameOf(Broken broken) {
    static const char* const kNames[] = {"EggWithoutPrize", "EggWithoutGroups", "GroupWithoutDolls", "DollOnShowGone",
                                         "OwnedDollGoneBeforeTransfer"};
    return kNames[static_cast<int>(broken)];
}
std::string BrokenName(const ::testing::TestParamInfo<Broken>& info) { return NameOf(info.param); }
void PrintTo(Broken broken, std::ostream* out) { *out << NameOf(broken); }

class ClawBrokenShowTest : public ClawShowEndsTest, public ::testing::WithParamInterface<Broken> {};

TEST_P(ClawBrokenShowTest, EndsWithNothingCreditedAndTheClawFree) {
    DollMgr::inst().Init();
    const Broken broken = GetParam();
    if (broken == Broken::EggWithoutGroups) DollMgr::inst().GetEgg(1)->groupRate.clear();
    if (broken == Broken::GroupWithoutDolls) DollMgr::inst().GetEgg(1)->groupRate = {RateInt{9, 1, 1}};
    if (broken == Broken::OwnedDollGoneBeforeTransfer) OwnEveryDoll();
    OpenFromHub();
    const auto dolls = Dolls();
    const int coins = Coins();
    CatchUntilShow(-340, [&] {
        if (broken == Broken::EggWithoutPrize) Claw()->catchedEgg->id = 0;
    });
    if (broken == Broken::DollOnShowGone) {
        SteerOpening(1, 1);
        ASSERT_TRUE(harness->StepUntil([] { return Show()->dollData != nullptr; }, 300));
        Show()->dollData = nullptr;
    }
    if (broken == Broken::OwnedDollGoneBeforeTransfer) {
        SteerOpening(1, 1);
        auto shrinking = [] {
            const ZinTweenScale* s = Show()->twScaleDoll.Get();
            return Show()->dollData && s && s->isPlaying() && s->to.x == 0;
        };
        ASSERT_TRUE(harness->StepUntil(shrinking, 400));
        Show()->dollData = nullptr;
    }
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
}

INSTANTIATE_TEST_SUITE_P(Cases, ClawBrokenShowTest,
                         ::testing::Values(Broken::EggWithoutPrize, Broken::EggWithoutGroups, Broken::GroupWithoutDolls,
                                           Broken::DollOnShowGone, Broken::OwnedDollGoneBeforeTransfer),
                         BrokenName);

// A show cut short by the app's pause, by its moment and the prize's group.
struct Cut {
    const char* name;
    int group;
};

void PrintTo(const Cut& cut, std::ostream* out) { *out << cut.name; }

class ClawPausedShowTest : public ClawShowEndsTest, public ::testing::WithParamInterface<Cut> {};

TEST_P(ClawPausedShowTest, FinishesAtOnceAndCreditsOnce) {
    StoreEggs(FloorEggs(1, {-340}));
    OpenFromHub();
    const auto dolls = Dolls();
    const int coins = Coins();
    CatchUntilShow(-340);
    SteerOpening(1, GetParam().group);
    const std::string moment = GetParam().name;
    if (moment == "WhileTheCoinsFly") {
        ASSERT_TRUE(harness->StepUntil(
            [] {
                const ZinTweenPos* f = Show()->twPos.Get();
                return f && f->isPlaying();
            },
            400));
    } else if (moment == "WhileTheDollShows") {
        ASSERT_TRUE(harness->StepUntil([] { return Show()->dollData != nullptr; }, 400));
    }
    harness->engine().SetPaused(true);
    // Finished at once: credited, hidden, the claw free.
    EXPECT_FALSE(Show()->showing());
    EXPECT_EQ(Claw()->state(), DollClampState::Idle);
    const auto credited = Dolls();
    const int paid = Coins();
    if (GetParam().group == 0) {
        EXPECT_EQ(credited, dolls);
        EXPECT_GE(paid - coins, 5);
        EXPECT_LE(paid - coins, 9);
    } else {
        ASSERT_EQ(credited.size(), dolls.size() + 1);
        EXPECT_EQ(DollMgr::inst().dollById.at(credited.back())->group, GetParam().group);
        EXPECT_EQ(paid, coins);
    }
    // Nothing more once the app is back and the show's tweens would have ended.
    harness->Step(2);
    harness->engine().SetPaused(false);
    harness->StepSeconds(4.0);
    EXPECT_EQ(Dolls(), credited);
    EXPECT_EQ(Coins(), paid);
    EXPECT_TRUE(StoredRecord().eggs && StoredRecord().eggs->empty());
}

INSTANTIATE_TEST_SUITE_P(Moments, ClawPausedShowTest,
                         ::testing::Values(Cut{"BeforeTheEggOpens", 1}, Cut{"WhileTheCoinsFly", 0},
                                           Cut{"WhileTheDollShows", 2}),
                         [](const ::testing::TestParamInfo<Cut>& info) { return std::string(info.param.name); });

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
