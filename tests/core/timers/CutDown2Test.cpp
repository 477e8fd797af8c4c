#include <vector>

#include "TimerFixture.h"
#include "core/timers/CutDown2.h"
#include "core/timers/CutDown2OG.h"

namespace {

// The same checks for both twins.
template <typename T>
class CountUpTimerTest : public TimerFixture {
protected:
    T* Make() { return engine::GameObject::Create("timer")->AddComponent<T>(); }
    void Step(int n) {
        for (int i = 0; i < n; ++i) {
            ++step_;
            StepFixed(1);
        }
    }
    int step_ = 0;
};

using Timers = ::testing::Types<CutDown2OG, CutDown2>;
TYPED_TEST_SUITE(CountUpTimerTest, Timers);

TYPED_TEST(CountUpTimerTest, CountsUpWithoutEndAndTicksEachWholeSecond) {
    auto* timer = this->Make();
    std::vector<int> ticks;
    int completed = 0;
    int beats = 0;
    timer->oneSeceondEvent.Add(timer, [&](TypeParam* t) {
        EXPECT_EQ(t, timer);
        ticks.push_back(this->step_);
    });
    timer->completedEvent.Add(timer, [&](TypeParam*) { ++completed; });
    timer->heartBeat.Add(timer, [&](TypeParam*) { ++beats; });
    timer->start(-1);
    this->Step(20);
    // 0.3 s steps pass 1 s at 1.2, 2 s at 2.1, 3 s at 3.0, 4 s at 4.2, 5 s at 5.1, 6 s at 6.0.
    EXPECT_EQ(ticks, (std::vector<int>{4, 7, 10, 14, 17, 20}));
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(beats, 20);
    EXPECT_EQ(timer->CurrentTime(), 6);
}

TYPED_TEST(CountUpTimerTest, OneShotCompletesOneStepAfterReachingItsTarget) {
    auto* timer = this->Make();
    std::vector<int> completions;
    int beats = 0;
    timer->completedEvent.Add(timer, [&](TypeParam* t) {
        EXPECT_EQ(t->CurrentTime(), 3);
        completions.push_back(this->step_);
        t->start(10);  // undone by the step: a one-shot pauses after its completion
    });
    timer->heartBeat.Add(timer, [&](TypeParam*) { ++beats; });
    timer->start(3);
    this->Step(10);
    EXPECT_TRUE(completions.empty());  // 3.0 reached on step 10
    this->Step(1);
    EXPECT_EQ(completions, std::vector<int>{11});
    EXPECT_TRUE(timer->iStop());
    EXPECT_FALSE(timer->completedEvent);
    EXPECT_FALSE(timer->oneSeceondEvent);
    EXPECT_EQ(timer->CurrentTime(), 0);  // the callback's start reset the count; only its run was undone

    this->Step(3);
    EXPECT_EQ(beats, 11);  // paused: no beats
    timer->start(0.6f);    // the heartbeat stays, completion subscribers must be added again
    this->Step(4);         // two adds, the completion step, then paused
    EXPECT_EQ(beats, 14);
    EXPECT_TRUE(timer->iStop());
    EXPECT_EQ(completions.size(), 1u);
}

TYPED_TEST(CountUpTimerTest, LoopCompletesEveryPeriodAndTicksOnCompletion) {
    auto* timer = this->Make();
    timer->IsLoop = true;
    std::vector<int> completions;
    std::vector<int> ticks;
    timer->completedEvent.Add(timer, [&](TypeParam*) { completions.push_back(this->step_); });
    timer->oneSeceondEvent.Add(timer, [&](TypeParam*) { ticks.push_back(this->step_); });
    timer->start(0.6f);
    this->Step(9);
    // Two adds reach 0.6; the third step completes and restarts from 0.
    EXPECT_EQ(completions, (std::vector<int>{3, 6, 9}));
    EXPECT_EQ(ticks, completions);
    EXPECT_FALSE(timer->iStop());
}

TYPED_TEST(CountUpTimerTest, PauseResetAndGameStatus) {
    auto* game = engine::GameObject::Create("game")->AddComponent<ZinGame>();
    auto* timer = this->Make();
    timer->game = game;
    EXPECT_TRUE(timer->iStop());  // paused from creation
    timer->start(-1);
    this->Step(4);  // steps whatever the game's status
    EXPECT_EQ(timer->CurrentTime(), 1);
    timer->stop();
    this->Step(4);
    EXPECT_EQ(timer->CurrentTime(), 1);
    timer->continues();
    this->Step(4);
    EXPECT_EQ(timer->CurrentTime(), 2);
    timer->reset();
    EXPECT_TRUE(timer->iStop());
    EXPECT_EQ(timer->CurrentTime(), 0);
    EXPECT_FLOAT_EQ(timer->allTime(), -1);
}

TEST(CutDown2InstTest, EachCallbackGetsItsOwnTimer) {
    engine::testing::Harness harness;
    auto* first = engine::GameObject::Create("a")->AddComponent<CutDown2>();
    auto* second = engine::GameObject::Create("b")->AddComponent<CutDown2>();
    EXPECT_EQ(CutDown2::inst(), second);
    std::vector<CutDown2*> completed;
    first->completedEvent.Add(first, [&](CutDown2* t) { completed.push_back(t); });
    first->start(0.01f);
    harness.Step(5);
    EXPECT_EQ(completed, std::vector<CutDown2*>{first});
    engine::Destroy(second);
    EXPECT_EQ(CutDown2::inst(), nullptr);
}

}  // namespace
