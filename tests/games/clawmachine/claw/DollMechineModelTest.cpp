#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "games/clawmachine/claw/DollMechineModel.h"
#include "tests/games/clawmachine/claw/HookLog.h"

namespace {

using State = DollClampState;
constexpr float kFrame = 1.0f / 60;

// A machine whose hooks write what they are told: "blocked"/"free", "lever on"/"lever off", "show 4", "[Down]".
struct Machine {
    Machine() {
        m.clamp.SetTrack(0, -300, 1080);
        m.clamp.OnCue = [](DollClampModel::Cue) { return true; };
        m.clamp.CheckCatchTarget = [this] { return egg; };
        m.OnScreenCtrl = [this](bool blocked) { log.Add(blocked ? "blocked" : "free"); };
        m.OnLeverEnabled = [this](bool on) { log.Add(on ? "lever on" : "lever off"); };
        m.OnShowReward = [this](int id) {
            log.Add("show " + std::to_string(id));
            return display;
        };
        m.OnEnterState = [this](State s) { log.Add("[" + std::to_string(static_cast<int>(s)) + "]"); };
        m.clamp.ResetStatus(0);
        log.Take();
    }
    std::string Take() { return log.Take(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) m.Update(kFrame);
    }
    // Drops (unless a drop is under way) and runs the claw until it reaches the state.
    void DropTo(State target) {
        if (m.clamp.CanCtrl()) {
            ASSERT_TRUE(m.Drop());
        }
        for (int i = 0; i < 2000 && m.clamp.state() != target; ++i) {
            if (m.clamp.state() == State::Catch) m.clamp.ArmsClosed();
            m.Update(kFrame);
        }
        ASSERT_EQ(m.clamp.state(), target);
    }

    DollClampModel clamp;
    DollMechineModel m{clamp};
    HookLog log;
    std::optional<int> egg;
    bool display = true;
};

TEST(DollMechineModelTest, HooksOnEachEntryInOrder) {
    Machine mc;
    mc.egg = 4;
    mc.m.LeverMove(10);
    EXPECT_EQ(mc.Take(), "free [1]");
    mc.m.LeverStop();
    EXPECT_EQ(mc.Take(), "free lever on [0]");
    mc.DropTo(State::ShowReward);
    EXPECT_EQ(mc.Take(), "blocked lever off [2] blocked [3] blocked [4] blocked show 4 [5]");
    mc.m.clamp.CatchRewardEnd();
    EXPECT_EQ(mc.Take(), "free lever on [0]");

    // An empty drop comes back to Idle without a show.
    mc.egg.reset();
    mc.DropTo(State::Up);
    mc.Take();
    mc.Frames(600);
    EXPECT_EQ(mc.Take(), "free lever on [0]");
}

TEST(DollMechineModelTest, DropsIgnoredFromDownToShowRewardAndInTheRefillLock) {
    Machine mc;
    for (State s : {State::Down, State::Catch, State::Up, State::ShowReward}) {
        Machine fresh;
        fresh.egg = 1;
        fresh.DropTo(s);
        EXPECT_FALSE(fresh.m.CanCtrl()) << static_cast<int>(s);
        EXPECT_FALSE(fresh.m.Drop()) << static_cast<int>(s);
        fresh.m.LeverMove(5);
        EXPECT_EQ(fresh.m.clamp.state(), s);
    }

    // 2 s after a refill: locked for 119 frames, free on the 120th.
    mc.m.StartRefillLock();
    EXPECT_EQ(mc.Take(), "blocked");
    EXPECT_TRUE(mc.m.producing());
    mc.Frames(119);
    EXPECT_FALSE(mc.m.Drop());
    mc.m.LeverMove(5);
    EXPECT_EQ(mc.m.clamp.state(), State::Idle);
    EXPECT_EQ(mc.Take(), "");
    mc.Frames(1);
    EXPECT_EQ(mc.Take(), "free");
    EXPECT_TRUE(mc.m.CanCtrl());
    EXPECT_TRUE(mc.m.Drop());
}

TEST(DollMechineModelTest, Lever) {
    Machine mc;
    DollMechineModel& m = mc.m;
    m.LeverMove(0);  // a zero offset steers left
    EXPECT_EQ(m.clamp.state(), State::Move);
    EXPECT_FLOAT_EQ(m.clamp._moveSpeedPerSec, -100);
    m.LeverMove(0.01f);
    EXPECT_FLOAT_EQ(m.clamp._moveSpeedPerSec, 100);

    // Held right, the claw stops at the zone's right edge.
    mc.Frames(60 * 10);
    EXPECT_FLOAT_EQ(m.clamp.x(), 540);
    EXPECT_EQ(m.clamp.state(), State::Move);
    m.LeverStop();
    EXPECT_EQ(m.clamp.state(), State::Idle);

    // Disabled from Down until Idle: a release during the drop cannot cut it short.
    mc.egg = 2;
    ASSERT_TRUE(m.Drop());
    EXPECT_FALSE(m.leverEnabled());
    m.LeverStop();
    m.LeverMove(-3);
    EXPECT_EQ(m.clamp.state(), State::Down);
    mc.DropTo(State::ShowReward);
    m.LeverStop();
    EXPECT_EQ(m.clamp.state(), State::ShowReward);
    m.clamp.CatchRewardEnd();
    EXPECT_TRUE(m.leverEnabled());
    m.LeverMove(-3);
    EXPECT_EQ(m.clamp.state(), State::Move);
}

// A show that cannot start would leave the claw in ShowReward for good.
TEST(DollMechineModelTest, WithoutADisplayTheClawReturnsToIdle) {
    Machine mc;
    mc.egg = 6;
    mc.display = false;
    mc.DropTo(State::Up);
    mc.Take();
    mc.Frames(600);
    EXPECT_EQ(mc.Take(), "blocked show 6 [5] free lever on [0]");
    EXPECT_EQ(mc.m.clamp.state(), State::Idle);

    Machine unset;
    unset.m.OnShowReward = nullptr;
    unset.egg = 6;
    unset.DropTo(State::Up);
    unset.Frames(600);
    EXPECT_EQ(unset.m.clamp.state(), State::Idle);
}

}  // namespace
