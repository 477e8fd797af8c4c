/*
 * Checks the coroutines that components run, and the fixed-step count of the main loop.
 * StartRoutine runs a body up to its first wait; later frames resume it when the wait is over,
 * until it finishes, is stopped, throws, or loses its host to deactivation or destruction. Tests
 * step the harness and compare frame numbers, counters or step lists. Time scale is global state,
 * so it is set back to 1 after use.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Recorder.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/LogCapture.h"
#include "engine/time/Time.h"

using namespace engine;
using namespace engine::testing;

namespace {

class RoutineTest : public ::testing::Test {
protected:
    RoutineTest() {
        host = GameObject::Create("host")->AddComponent<Recorder>();
        host->silent = true;
    }
    // Runs even when an assertion ended the test early, so a changed time scale does not reach the
    // next test.
    ~RoutineTest() override { Time::SetTimeScale(1); }
    Harness h;
    Recorder* host;
};

// Notes the frame before and after one wait. The callable is taken by value so that it lives in
// this coroutine's frame: the wait it creates may read its captures after being suspended.
Routine Record(std::vector<int>* frames, std::function<Routine()> wait) {
    frames->push_back(Time::frameCount());
    co_await wait();
    frames->push_back(Time::frameCount());
}

TEST_F(RoutineTest, EachWaitResumesAtItsFrame) {
    struct Case {
        const char* name;
        std::function<Routine()> wait;
        // Equal numbers mean that the wait ended within the frame it began in.
        std::vector<int> frames;  // frame at start, frame at resume; started in frame 1
    };
    // s is copied into the inner lambda because the outer call has returned long before the wait
    // runs.
    auto seconds = [](float s) { return [s]() -> Routine { co_await WaitSeconds{s}; }; };
    auto real = [](float s) { return [s]() -> Routine { co_await WaitRealSeconds{s}; }; };
    // The harness runs 60 frames per second, so 0.5 s is 30 frames, from 1 to 31, and one real
    // second is 60, from 1 to 61.
    const Case cases[] = {
        {"next frame", []() -> Routine { co_await NextFrame{}; }, {1, 2}},
        {"0 s waits a frame", seconds(0), {1, 2}},
        {"0.5 s at 60 fps", seconds(0.5f), {1, 31}},
        {"1 real second", real(1), {1, 61}},
        {"end of frame: same frame", []() -> Routine { co_await WaitEndOfFrame{}; }, {1, 1}},
        {"until frame 5", []() -> Routine { co_await WaitUntil{[] { return Time::frameCount() >= 5; }}; }, {1, 5}},
        {"while below frame 3", []() -> Routine { co_await WaitWhile{[] { return Time::frameCount() < 3; }}; },
         {1, 3}},
    };
    for (const auto& c : cases) {
        Harness fresh;
        auto* r = GameObject::Create("host")->AddComponent<Recorder>();
        r->silent = true;
        std::vector<int> frames;
        r->onUpdate = [&](Recorder& self) {
            // Starting inside Update of frame 1 gives every row the same first number; the check
            // stops later updates from starting it again.
            if (Time::frameCount() == 1) self.StartRoutine(Record(&frames, c.wait));
        };
        // 90 frames are enough for the longest wait in the table, which ends in frame 61.
        fresh.Step(90);
        EXPECT_EQ(frames, c.frames) << c.name;
    }
}

TEST_F(RoutineTest, TimeScaleZeroHoldsGameTimeNotRealTime) {
    int scaled = 0, real = 0;
    host->StartRoutine([&]() -> Routine {
        co_await WaitSeconds{0.1f};
        scaled = Time::frameCount();
    });
    host->StartRoutine([&]() -> Routine {
        co_await WaitRealSeconds{0.1f};
        real = Time::frameCount();
    });
    Time::SetTimeScale(0);
    h.Step(30);
    // Still the initial value: with time scale 0 the game-time wait made no progress in 30 frames.
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 7);  // 0.1 s after start = frame 6 + 1/60 rounding
    Time::SetTimeScale(1);
    h.Step(10);
    // The wait goes on once time runs again, so it has to end somewhere in the 10 frames after
    // frame 30.
    EXPECT_GT(scaled, 30);
}

TEST_F(RoutineTest, RunsSynchronouslyToItsFirstWait) {
    std::vector<std::string> steps;
    host->StartRoutine([&]() -> Routine {
        steps.push_back("body");
        co_await NextFrame{};
        steps.push_back("resumed");
    });
    steps.push_back("after start");
    h.Step();
    // "body" comes before "after start" because the first part runs inside the StartRoutine call
    // itself, not in the next frame.
    EXPECT_EQ(steps, (std::vector<std::string>{"body", "after start", "resumed"}));
}

TEST_F(RoutineTest, DeactivateOrDestroyEndsDisableDoesNot) {
    int ticks = 0;
    auto counter = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    };
    host->StartRoutine(counter);
    h.Step(3);
    // One tick inside StartRoutine plus one for each of the three frames.
    EXPECT_EQ(ticks, 4);
    host->SetEnabled(false);
    h.Step(2);
    // Disabling the component leaves the routine running, so two more frames take the count from 4
    // to 6.
    EXPECT_EQ(ticks, 6);
    host->gameObject()->SetActive(false);
    h.Step(2);
    EXPECT_EQ(ticks, 6);
    // The routine is removed, not just paused, so activating the host again below does not bring
    // it back.
    EXPECT_EQ(h.scene().routines().count(), 0u);

    host->gameObject()->SetActive(true);
    host->SetEnabled(true);
    host->StartRoutine(counter);
    Destroy(host->gameObject());
    h.Step(2);
    // The new routine ticks once when started, 6 to 7, and the destroyed host then keeps it from
    // resuming.
    EXPECT_EQ(ticks, 7);
}

TEST_F(RoutineTest, StartOnInactiveHostLogsAndDoesNothing) {
    host->gameObject()->SetActive(false);
    LogCapture logs;
    bool ran = false;
    auto handle = host->StartRoutine([&]() -> Routine {
        ran = true;
        co_return;
    });
    // The handle is empty and the body is never entered, not even up to its first wait.
    EXPECT_FALSE(handle);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(logs.HasError("inactive host"));
}

TEST_F(RoutineTest, NestedRoutinesAndStop) {
    std::vector<std::string> steps;
    auto inner = [&steps](int n) -> Routine {
        steps.push_back("inner " + std::to_string(n));
        co_await NextFrame{};
        steps.push_back("inner done " + std::to_string(n));
    };
    auto handle = host->StartRoutine([&]() -> Routine {
        // The outer routine goes on only when the inner one has finished, so the two inner runs
        // cannot interleave.
        co_await inner(1);
        co_await inner(2);
        steps.push_back("outer done");
        co_await WaitSeconds{10};
        steps.push_back("never");
    });
    h.Step(3);
    EXPECT_EQ(steps,
              (std::vector<std::string>{"inner 1", "inner done 1", "inner 2", "inner done 2", "outer done"}));
    EXPECT_TRUE(h.scene().routines().IsRunning(handle));
    host->StopRoutine(handle);
    EXPECT_FALSE(h.scene().routines().IsRunning(handle));
    // Longer than the 10 s wait, so a routine that was still alive would have added "never" by
    // now.
    h.StepSeconds(11);
    EXPECT_EQ(steps.back(), "outer done");
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
    LogCapture logs;
    int other = 0;
    host->StartRoutine([&]() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    });
    host->StartRoutine([&]() -> Routine {
        for (;;) {
            ++other;
            co_await NextFrame{};
        }
    });
    h.Step(3);
    EXPECT_TRUE(logs.HasError("boom"));
    // One run at the start and three resumes: the exception in the other routine cost this one no
    // frame.
    EXPECT_EQ(other, 4);
    EXPECT_EQ(h.scene().routines().count(), 1u);
}

TEST_F(RoutineTest, StopAllFromInsideARoutine) {
    int after = 0;
    host->StartRoutine([&]() -> Routine {
        co_await NextFrame{};
        // This stops the calling routine too, but its code runs on to the next co_await. So after
        // becomes 1 and the second increment is not reached.
        host->StopAllRoutines();
        ++after;  // the current run finishes this resume
        co_await NextFrame{};
        ++after;
    });
    h.Step(3);
    EXPECT_EQ(after, 1);
}

// Drives MainLoop with a hand-moved clock instead of the harness, since the frame lengths differ
// from row to row.
TEST(FixedStep, CountsForFrameSequences) {
    struct Case {
        const char* name;
        std::vector<double> frames;  // seconds per frame
        float timeScale;
        long long steps;
    };
    // A step is 0.02 s, so one second gives 50, at 60 as well as 30 fps. The stall is cut to 0.25
    // s, which holds 12 whole steps (12.5 rounded down), and half time scale turns 1 s into 0.5 s,
    // or 25 steps.
    const Case cases[] = {
        {"60 fps for 1 s", std::vector<double>(60, 1.0 / 60), 1.0f, 50},
        {"30 fps for 1 s", std::vector<double>(30, 1.0 / 30), 1.0f, 50},
        {"a 2 s stall counts as 0.25 s", {2.0}, 1.0f, 12},
        {"time scale 0", std::vector<double>(60, 1.0 / 60), 0.0f, 0},
        {"time scale 0.5", std::vector<double>(60, 1.0 / 60), 0.5f, 25},
    };
    for (const auto& c : cases) {
        VirtualClock clock;
        MainLoop loop(clock);
        long long steps = 0;
        loop.AddHook(LoopPhase::FixedUpdate, [&] {
            ++steps;
            // Inside a fixed step the delta is the step length, whatever the frame length or time
            // scale.
            EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
        });
        Time::SetTimeScale(c.timeScale);
        for (double dt : c.frames) {
            clock.Advance(dt);
            loop.RunFrame();
        }
        // This test has no fixture to restore the scale, so each row does it before its check.
        Time::SetTimeScale(1);
        EXPECT_EQ(steps, c.steps) << c.name;
    }
}

}  // namespace
