/*
 * Checks a countdown that loses one fixed step at a time unless its own stop or its game holds it,
 * and that fires OnTimeEnd when the time is used up. A looping countdown then begins again from
 * its full length, while a one-shot stops at 0. Steps of 0.3 s make the overshoot easy to see;
 * steps of 0.02 s show that rounding in the float sums neither adds nor loses a step.
 */
#include "core/timers/CutDown.h"

#include <vector>

#include "TimerFixture.h"

namespace {

class CountingCutDown : public CutDown {
    ENGINE_COMPONENT(CountingCutDown)

public:
    std::vector<float> seen;  // curSecond as DoTimeChange sees it

protected:
    void DoTimeChange() override { seen.push_back(curSecond); }
};

class CutDownTest : public TimerFixture {
protected:
    // endSteps may be null, which leaves the countdown without a listener; otherwise the vector is
    // kept by pointer and must outlive the stepping.
    CountingCutDown* MakeCutDown(std::vector<int>* endSteps) {
        auto* cd = engine::GameObject::Create("cutDown")->AddComponent<CountingCutDown>();
        if (endSteps) cd->OnTimeEnd.Add(cd, [this, endSteps, cd](CutDown* ended) {
            EXPECT_EQ(ended, cd);
            endSteps->push_back(step_);
        });
        return cd;
    }
    void Step(int n) {
        for (int i = 0; i < n; ++i) {
            // Raised before the step runs, so an end during the first step is recorded as 1.
            ++step_;
            StepFixed(1);
        }
    }
    int step_ = 0;
};

TEST_F(CutDownTest, NewCountdownWaitsForItsStart) {
    std::vector<int> ends;
    auto* cd = MakeCutDown(&ends);
    cd->curSecond = 1;
    Step(5);
    EXPECT_FLOAT_EQ(cd->curSecond, 1);
    EXPECT_TRUE(cd->seen.empty());
}

TEST_F(CutDownTest, ZeroSecondsStopsWithoutEvents) {
    std::vector<int> ends;
    auto* cd = MakeCutDown(&ends);
    cd->StartCutDown(0, false);
    // Zero is only noticed by the next step, so the countdown still counts as running here.
    EXPECT_FALSE(cd->isCountStopped());
    Step(1);
    EXPECT_TRUE(cd->isCountStopped());
    Step(3);
    EXPECT_TRUE(ends.empty());
    EXPECT_TRUE(cd->seen.empty());
}

TEST_F(CutDownTest, LoopingSecondEndsEveryFourthStepOfPointThree) {
    std::vector<int> ends;
    auto* cd = MakeCutDown(&ends);
    cd->StartCutDown(1, true);
    Step(12);
    // 1.0 goes to 0.7, 0.4, 0.1 and -0.2, ending on step 4. Going on from 0.8 instead of 1 would
    // move the next end to step 7.
    EXPECT_EQ(ends, (std::vector<int>{4, 8, 12}));
    EXPECT_FLOAT_EQ(cd->curSecond, 1);  // the overshoot is dropped
    ASSERT_GE(cd->seen.size(), 4u);
    EXPECT_FLOAT_EQ(cd->seen[0], 1.0f);  // seen before the step is taken
    EXPECT_NEAR(cd->seen[3], 0.1f, 1e-5);
}

TEST_F(CutDownTest, OneShotStopsAndCanBeRestartedFromItsEndEvent) {
    std::vector<int> ends;
    auto* cd = MakeCutDown(&ends);
    bool restarted = false;
    cd->OnTimeEnd.Add(cd, [&](CutDown* c) {
        // The end must not stop the countdown after its listeners have run, or this restart would
        // be undone. The flag limits it to one restart; otherwise another 0.5 would end on step 6.
        if (!restarted) c->StartCutDown(0.5f, false);
        restarted = true;
    });
    cd->StartCutDown(0.6f, false);
    Step(6);
    // 0.6 ends on step 2; the restart of 0.5 counts 0.2, -0.1 and ends on step 4.
    EXPECT_EQ(ends, (std::vector<int>{2, 4}));
    EXPECT_TRUE(cd->isCountStopped());
}

TEST_F(CutDownTest, StoppedGameHoldsTheCountdown) {
    auto* game = engine::GameObject::Create("game")->AddComponent<ZinGame>();
    auto* cd = MakeCutDown(nullptr);
    cd->game = game;
    cd->StartCutDown(3, false);
    Step(1);
    EXPECT_FLOAT_EQ(cd->curSecond, 3);  // UnStart holds it too
    game->StartGame();
    Step(2);
    EXPECT_NEAR(cd->curSecond, 2.4f, 1e-5);
    game->Stop();
    Step(3);
    EXPECT_NEAR(cd->curSecond, 2.4f, 1e-5);
    game->Continue();
    Step(1);
    EXPECT_NEAR(cd->curSecond, 2.1f, 1e-5);
    engine::Destroy(game);
    Step(1);  // a destroyed game counts as none: the countdown runs
    EXPECT_NEAR(cd->curSecond, 1.8f, 1e-5);
}

TEST_F(CutDownTest, PauseKeepsTheRemainingTime) {
    auto* cd = MakeCutDown(nullptr);
    cd->StartCutDown(2, false);
    Step(1);
    cd->Stop();
    Step(2);
    EXPECT_NEAR(cd->curSecond, 1.7f, 1e-5);
    cd->Continue();
    Step(1);
    EXPECT_NEAR(cd->curSecond, 1.4f, 1e-5);
}

class CutDownFineStepTest : public TimerFixture {
protected:
    CutDownFineStepTest() : TimerFixture(0.02f) {}
};

TEST_F(CutDownFineStepTest, OneSecondTakesExactlyFiftySteps) {
    auto* cd = engine::GameObject::Create("cutDown")->AddComponent<CutDown>();
    int ends = 0;
    cd->OnTimeEnd.Add(cd, [&](CutDown*) { ++ends; });
    cd->StartCutDown(1, true);
    for (int period = 1; period <= 5; ++period) {
        // 50 steps of 0.02 make 1 s. Five periods are run so that a rounding error carried from
        // one to the next would shift an end.
        StepFixed(49);
        EXPECT_EQ(ends, period - 1);
        StepFixed(1);
        EXPECT_EQ(ends, period);
    }
}

// A one-shot ends once and rests at 0: the float sum of steps can stop a hair above 0, and a later
// Continue (the driver calls it after the quit question) must not count that hair down to a second end.
TEST_F(CutDownFineStepTest, OneShotEndsOnceEvenWhenContinuedAfterTheEnd) {
    struct Case {
        float total;
        int endStep;
    };
    // endStep is total divided by the step, for example 1.5 / 0.02 = 75.
    for (Case c : {Case{1, 50}, Case{1.5f, 75}, Case{2, 100}, Case{3, 150}}) {
        SCOPED_TRACE(c.total);
        auto* cd = engine::GameObject::Create("cutDown")->AddComponent<CutDown>();
        int ends = 0;
        cd->OnTimeEnd.Add(cd, [&](CutDown*) { ++ends; });
        cd->StartCutDown(c.total, false);
        StepFixed(c.endStep - 1);
        EXPECT_EQ(ends, 0);
        StepFixed(1);
        EXPECT_EQ(ends, 1);
        // Compared exactly, because a leftover above 0 could be counted down again after Continue.
        EXPECT_EQ(cd->curSecond, 0.0f);
        cd->Continue();
        StepFixed(10);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(cd->curSecond, 0.0f);
        EXPECT_TRUE(cd->isCountStopped());
        // The listener refers to this pass's ends, so its countdown must be gone before the next
        // case steps.
        engine::Destroy(cd->gameObject());
    }
}

}  // namespace
