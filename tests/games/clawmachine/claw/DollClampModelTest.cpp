#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "games/clawmachine/claw/DollClampModel.h"
#include "tests/games/clawmachine/claw/HookLog.h"

namespace {

using State = DollClampState;
using Cue = DollClampModel::Cue;

const char* Name(State s) {
    static const char* const kNames[] = {"Idle", "Move", "Down", "Catch", "Up", "ShowReward"};
    return kNames[static_cast<int>(s)];
}

const char* Name(Cue c) {
    static const char* const kNames[] = {"sway", "stopSway", "open", "close", "resetArms"};
    return kNames[static_cast<int>(c)];
}

// A claw on a 1000-wide zone, resting at height 0, bottom at -600; every cue and entry written down.
struct Claw {
    Claw() {
        model.OnCue = [this](Cue c) {
            log.Add(Name(c));
            return c != Cue::CloseArms || hasCloseTween;
        };
        model.OnEnterState = [this](State s) {
            log.Add(std::string("[") + Name(s) + (model.catchedEgg() ? " egg" : "") + "]");
        };
        model.CheckCatchTarget = [this] {
            grabbedAtY = model.y();
            return target;
        };
        model.SetTrack(0, -600, 1000);
        model.ResetStatus(0);
        log.Take();
    }
    std::string Take() { return log.Take(); }
    // Frames of 1/60 s until the state changes or the cap.
    void RunUntilNot(State s, int cap = 1000) {
        for (int i = 0; i < cap && model.state() == s; ++i) model.Update(1.0f / 60);
    }

    DollClampModel model;
    HookLog log;
    std::optional<int> target;
    bool hasCloseTween = true;
    float grabbedAtY = 1;
};

TEST(DollClampModelTest, EveryTransition) {
    Claw claw;
    DollClampModel& m = claw.model;
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* log;
        State state;
    };
    const Step steps[] = {
        {"steer right", [&] { m.EnterMove(1); }, "stopSway [Move]", State::Move},
        {"steer left while moving: only the speed", [&] { m.EnterMove(-1); }, "", State::Move},
        {"let go", [&] { m.EnterIdle(false); }, "sway resetArms [Idle]", State::Idle},
        {"let go again: nothing", [&] { m.EnterIdle(false); }, "", State::Idle},
        {"forced idle replays", [&] { m.EnterIdle(true); }, "sway resetArms [Idle]", State::Idle},
        {"drop from Idle", [&] { m.StartCatch(); }, "stopSway open [Down]", State::Down},
        {"bottom reached, nothing there", [&] { claw.RunUntilNot(State::Down); }, "close [Catch]", State::Catch},
        {"arms closed", [&] { m.ArmsClosed(); }, "[Up]", State::Up},
        {"top reached, empty", [&] { claw.RunUntilNot(State::Up); }, "sway resetArms [Idle]", State::Idle},
        {"drop from Move",
         [&] {
             m.EnterMove(1);
             claw.Take();
             m.StartCatch();
         },
         "stopSway open [Down]", State::Down},
        {"the trigger meets an egg",
         [&] {
             claw.target = 7;
             m.TriggerEntered();
         },
         "close [Catch egg]", State::Catch},
        {"arms closed", [&] { m.ArmsClosed(); }, "[Up egg]", State::Up},
        {"top reached holding it", [&] { claw.RunUntilNot(State::Up); }, "[ShowReward egg]", State::ShowReward},
        {"reward hidden", [&] { m.CatchRewardEnd(); }, "sway resetArms [Idle]", State::Idle},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(claw.Take(), s.log) << s.what;
        EXPECT_EQ(m.state(), s.state) << s.what;
    }
    EXPECT_FALSE(m.catchedEgg());  // cleared after the ShowReward entry
}

TEST(DollClampModelTest, OnlyItsOwnStatesReact) {
    Claw claw;
    DollClampModel& m = claw.model;
    claw.target = 3;
    m.StartCatch();
    claw.Take();
    for (State s : {State::Down, State::Catch, State::Up, State::ShowReward}) {
        ASSERT_EQ(m.state(), s);
        EXPECT_FALSE(m.StartCatch()) << Name(s);
        m.EnterMove(1);
        if (s != State::Down) {
            EXPECT_FALSE(m.TriggerEntered()) << Name(s);
        }
        if (s != State::Catch) m.ArmsClosed();
        EXPECT_EQ(claw.Take(), "") << Name(s);
        EXPECT_EQ(m.state(), s);
        if (s == State::Down) m.TriggerEntered();
        if (s == State::Catch) m.ArmsClosed();
        if (s == State::Up) claw.RunUntilNot(State::Up);
        claw.Take();
    }
    // The trigger counts only while checking: steering and idling turn it off.
    m.CatchRewardEnd();
    EXPECT_FALSE(m.triggerChecking());
    EXPECT_FALSE(m.TriggerEntered());
    m.StartCatch();
    EXPECT_TRUE(m.triggerChecking());
    m.TriggerEntered();
    EXPECT_FALSE(m.triggerChecking());
}

TEST(DollClampModelTest, MotionAndGrabHeights) {
    Claw claw;
    DollClampModel& m = claw.model;
    m.EnterMove(1);
    m.Update(0.5f);
    EXPECT_FLOAT_EQ(m.x(), 50);  // 100 units a second
    m.Update(10);
    EXPECT_FLOAT_EQ(m.x(), 500);  // stops at the zone's right edge
    m.Update(1);
    EXPECT_FLOAT_EQ(m.x(), 500);
    m.EnterMove(-1);
    m.Update(20);
    EXPECT_FLOAT_EQ(m.x(), -500);
    EXPECT_FLOAT_EQ(m._moveSpeedPerSec, -100);

    // Down at 200 a second: the bottom is reached after 3 s, y put exactly on it.
    m.StartCatch();
    m.Update(2.9f);
    EXPECT_EQ(m.state(), State::Down);
    EXPECT_NEAR(m.y(), -580, 1e-3);
    m.Update(0.2f);
    EXPECT_EQ(m.state(), State::Catch);
    EXPECT_FLOAT_EQ(m.y(), -600);
    EXPECT_FLOAT_EQ(claw.grabbedAtY, -600);
    m.Update(5);  // Catch does not move
    EXPECT_FLOAT_EQ(m.y(), -600);
    m.ArmsClosed();
    m.Update(10);
    EXPECT_FLOAT_EQ(m.y(), 0);
    EXPECT_EQ(m.state(), State::Idle);
    EXPECT_FLOAT_EQ(m.x(), -500);  // a drop keeps its column

    // A trigger on the way down grabs where the claw is, above the bottom.
    m.StartCatch();
    m.Update(1);
    claw.target = 2;
    EXPECT_TRUE(m.TriggerEntered());
    EXPECT_FLOAT_EQ(claw.grabbedAtY, -200);
    EXPECT_EQ(m.catchedEgg(), 2);

    // Rest: back to the start height, Idle, whatever the state.
    m.ResetStatus(120);
    EXPECT_EQ(m.state(), State::Idle);
    EXPECT_FLOAT_EQ(m.x(), 120);
    EXPECT_FLOAT_EQ(m.y(), 0);
    EXPECT_FALSE(m.catchedEgg());
}

// Without a closing tween nothing would end the grab: the claw rises at once.
TEST(DollClampModelTest, ArmsThatCannotCloseRiseAtOnce) {
    Claw claw;
    claw.hasCloseTween = false;
    claw.target = 5;
    claw.model.StartCatch();
    claw.Take();
    claw.model.TriggerEntered();
    EXPECT_EQ(claw.Take(), "close [Catch egg] [Up egg]");
    EXPECT_EQ(claw.model.state(), State::Up);

    DollClampModel bare;  // no hooks at all
    bare.SetTrack(0, -100, 500);
    bare.StartCatch();
    for (int i = 0; i < 120; ++i) bare.Update(1.0f / 60);
    EXPECT_EQ(bare.state(), State::Idle);
}

}  // namespace
