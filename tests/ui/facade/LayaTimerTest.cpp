/*
 * Checks the Laya timers on the virtual clock, by the frame on which a callback runs, and then the
 * event bus behind LayaSample. A test arms timers for a caller, steps the harness and compares the
 * recorded frames, counted from the moment stepping began. A timer belongs to the caller it was
 * armed with, which need not be the object its callback runs on, and clearing or destroying that
 * caller drops its timers. Frame numbers are exact because a 1/60 s frame counts as 16 ms, so
 * rounding up to whole frames gives the expected values.
 */
#include <any>
#include <string>
#include <vector>

#include "tests/ui/effects/EffectsFixture.h"
#include "core/events/EventBroader.h"
#include "engine/base/Mathf.h"
#include "ui/facade/Laya.h"
#include "ui/facade/LayaSample.h"
#include "ui/facade/TweenGroupCtrl.h"
#include "ui/facade/TweenGroupPosition.h"
#include "ui/facade/TweenGroupScale.h"
#include "ui/tween/ZinTweenPos.h"

namespace {

// A caller whose callbacks record the frame they ran in.
struct Recorder {
    std::vector<int> frames;
    std::vector<std::string> params;
    std::function<void()> onCall;
    void F() {
        // The frame is stored before onCall runs, so a hook that reads frames.size() already
        // counts the current call.
        frames.push_back(engine::Time::frameCount());
        if (onCall) onCall();
    }
    void G(const std::any& p) {
        frames.push_back(engine::Time::frameCount());
        // The cast throws unless the value holds exactly a std::string, so callers pass
        // std::string("a") and not a bare literal.
        params.push_back(std::any_cast<std::string>(p));
        if (onCall) onCall();
    }
};

struct TimerTarget : engine::Component {
    ENGINE_COMPONENT(TimerTarget)
public:
    // Static, so the count can still be read once the component has been destroyed.
    static inline int calls = 0;
    void Tick() { ++calls; }
};

class LayaTimerTest : public EffectsFixture {
protected:
    // Runs after the base constructor, which has by then reset the singletons and built the new
    // harness.
    LayaTimerTest() { Laya::Init(); }
    // Frames from now at which the recorder's callbacks ran, counting the next frame as 1.
    std::vector<int> RunFrames(Recorder& r, int frames) {
        // Taken before stepping, so the first frame stepped gives 1. Frames recorded earlier are
        // not dropped and would come out as 0 or less, so pass a recorder that has not fired yet.
        int base = engine::Time::frameCount();
        Step(frames);
        std::vector<int> out;
        for (int f : r.frames) out.push_back(f - base);
        return out;
    }
    LayaTimer& timer() { return *Laya::timer(); }
};

TEST_F(LayaTimerTest, InitMakesTheHiddenTimerObjectKeptAcrossSceneLoads) {
    ASSERT_NE(Laya::timer(), nullptr);
    ASSERT_NE(Laya::Tween(), nullptr);
    ASSERT_NE(harness->Find("Laya_Timer"), nullptr);
    harness->scene().LoadFresh();
    Step();
    EXPECT_NE(harness->Find("Laya_Timer"), nullptr);
    EXPECT_FLOAT_EQ(Laya::mathUtil().lerp(2, 4, 1.5f), 4.0f);
}

// Time timers count whole milliseconds of each frame (16 at 60 fps, 33 at a time scale of 2, as at 30 fps).
TEST_F(LayaTimerTest, TimeAndFrameTimersFireOnTheirFrames) {
    struct Case {
        const char* name;
        float scale;
        std::function<void(LayaTimer&, Recorder*)> arm;
        int frames;
        std::vector<int> expected;
    };
    // With 100 ms at 16 ms a frame, six frames give 96 and the seventh 112, so it fires on 7. The
    // loop then fires on 14, not 13: the 12 ms left over are not carried on. At 33 ms, three
    // frames give 99, hence 4.
    const std::vector<Case> cases = {
        {"once 0", 1, [](LayaTimer& t, Recorder* r) { t.once(0, r, {r, &Recorder::F}); }, 5, {1}},
        {"once 100", 1, [](LayaTimer& t, Recorder* r) { t.once(100, r, {r, &Recorder::F}); }, 10, {7}},
        {"loop 100 at 60", 1, [](LayaTimer& t, Recorder* r) { t.loop(100, r, {r, &Recorder::F}); }, 21, {7, 14, 21}},
        {"loop 100 at 30", 2, [](LayaTimer& t, Recorder* r) { t.loop(100, r, {r, &Recorder::F}); }, 12, {4, 8, 12}},
        {"frameLoop 3", 1, [](LayaTimer& t, Recorder* r) { t.frameLoop(3, r, {r, &Recorder::F}); }, 9, {3, 6, 9}},
        {"frameOnce 1", 1, [](LayaTimer& t, Recorder* r) { t.frameOnce(1, r, {r, &Recorder::F}); }, 4, {1}},
        {"frameOnce 2", 1, [](LayaTimer& t, Recorder* r) { t.frameOnce(2, r, {r, &Recorder::F}); }, 4, {2}},
        {"once twice", 1, [](LayaTimer& t, Recorder* r) {
             t.once(500, r, {r, &Recorder::F});
             // Left in place, this one would fire on frame 4 (64 ms). The expected list holds just
             // 32, the first frame past 500 ms (512).
             t.once(50, r, {r, &Recorder::F});
             t.once(500, r, {r, &Recorder::F});  // replaces: one timer, of 500 from here
         }, 40, {32}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder r;
        timer().SetScale(c.scale);
        c.arm(timer(), &r);
        EXPECT_EQ(RunFrames(r, c.frames), c.expected);
        // The recorder dies at the end of this pass, and a loop still armed would call into it
        // during the next case.
        timer().clearAll(&r);
        timer().SetScale(1);
    }
}

TEST_F(LayaTimerTest, ParameterEntriesFireInOrderAndLeaveTheTable) {
    Recorder r;
    timer().once(100, &r, {&r, &Recorder::G}, std::string("a"));
    timer().once(200, &r, {&r, &Recorder::G}, std::string("b"));
    LayaTimerUtil* util = timer().util(&r);
    // Both entries use the same method yet both stay pending, unlike the calls without a
    // parameter, where a later one replaces the earlier.
    EXPECT_EQ(util->pendingCount(), 2);
    EXPECT_EQ(RunFrames(r, 20), (std::vector<int>{7, 13}));
    EXPECT_EQ(r.params, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(util->IsPending(LayaTimerUtil::Action1{&r, &Recorder::G}));
    EXPECT_EQ(util->pendingCount(), 0);
}

TEST_F(LayaTimerTest, ClearAllStopsOnlyThatCallersTimers) {
    Recorder a, b;
    timer().loop(50, &a, {&a, &Recorder::F});
    timer().frameLoop(1, &a, {&a, &Recorder::F});
    timer().once(50, &a, {&a, &Recorder::G}, std::string("x"));
    timer().loop(50, &b, {&b, &Recorder::F});
    timer().clearAll(&a);
    // A null caller must not act as a wildcard: b's loop still fires on frames 4 and 8.
    timer().clearAll(nullptr);
    Step(10);
    EXPECT_TRUE(a.frames.empty());
    EXPECT_EQ(b.frames.size(), 2u);
    // A missing caller schedules nothing.
    timer().once(0, nullptr, {&a, &Recorder::F});
    Step(2);
    EXPECT_TRUE(a.frames.empty());
}

TEST_F(LayaTimerTest, ChangesDuringAPassWaitForTheNextOne) {
    // A once timer that sets itself again during its own call keeps the new timer.
    Recorder again;
    again.onCall = [&] {
        // Re-arms after the first and second calls and stops at the third, so frames 4 to 6 stay
        // quiet.
        if (again.frames.size() < 3) timer().frameOnce(1, &again, {&again, &Recorder::F});
    };
    timer().frameOnce(1, &again, {&again, &Recorder::F});
    EXPECT_EQ(RunFrames(again, 6), (std::vector<int>{1, 2, 3}));

    // A timer cleared by an earlier callback of the same pass is skipped.
    Recorder first, second;
    // Also drops second's callback, because that one was armed with first as its caller.
    first.onCall = [&] { timer().clearAll(&first); };
    timer().frameOnce(1, &first, {&first, &Recorder::F});
    timer().frameOnce(1, &first, {&second, &Recorder::F});
    Step(3);
    EXPECT_EQ(first.frames.size(), 1u);
    EXPECT_TRUE(second.frames.empty());

    // An entry a callback adds to its own list is not visited in the same pass.
    Recorder param;
    param.onCall = [&] {
        // A delay of 0 is due at once, so if this pass visited the new entry both calls would land
        // on frame 1.
        if (param.frames.size() == 1) timer().once(0, &param, {&param, &Recorder::G}, std::string("later"));
    };
    timer().once(0, &param, {&param, &Recorder::G}, std::string("now"));
    EXPECT_EQ(RunFrames(param, 3), (std::vector<int>{1, 2}));
    EXPECT_EQ(param.params, (std::vector<std::string>{"now", "later"}));
}

TEST_F(LayaTimerTest, TimersOfADestroyedOwnerAreDropped) {
    engine::GameObject* go = engine::GameObject::Create("owner");
    auto* owner = go->AddComponent<TimerTarget>();
    TimerTarget::calls = 0;
    timer().frameLoop(1, owner, {owner, &TimerTarget::Tick});
    Step(2);
    EXPECT_EQ(TimerTarget::calls, 2);
    engine::Destroy(go);
    Step(3);
    // Three more frames would have brought the count to 5 had the loop outlived its owner.
    EXPECT_EQ(TimerTarget::calls, 2);
    EXPECT_EQ(timer().util(owner)->pendingCount(), 0);
}

TEST_F(LayaTimerTest, EventSurfaceRaisesOnTheBus) {
    static int calls = 0;
    static int seen = 0;
    calls = 0;
    // The plus turns the lambda into a plain function pointer, so on and off receive the same
    // value. Such a lambda cannot capture, which is why the counters are static and calls is
    // zeroed first.
    auto listener = +[](const std::any& p) {
        ++calls;
        seen = std::any_cast<int>(p);
    };
    LayaSample::glEvent().on("LAYA_TEST", nullptr, listener);
    LayaSample::glEvent().events("LAYA_TEST", 7);
    LayaSample::glEvent().off("LAYA_TEST", nullptr, listener);
    LayaSample::glEvent().events("LAYA_TEST", 8);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, 7);
}

}  // namespace
