#pragma once
// A headless engine with a chosen fixed step, stepped one fixed step at a time.

#include <gtest/gtest.h>

#include "engine/scene/Component.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"

class FixedStepCounter : public engine::Component {
    ENGINE_COMPONENT(FixedStepCounter)

public:
    void FixedUpdate() override { ++steps; }
    int steps = 0;
};

class TimerFixture : public ::testing::Test {
protected:
    explicit TimerFixture(float fixedStep = 0.3f) : previousStep_(engine::Time::fixedDeltaTime()) {
        engine::Time::SetFixedDeltaTime(fixedStep);
        counter_ = engine::GameObject::Create("stepCounter")->AddComponent<FixedStepCounter>();
    }
    ~TimerFixture() override { engine::Time::SetFixedDeltaTime(previousStep_); }

    // Runs frames until n more fixed steps have run (components added later step after the counter).
    void StepFixed(int n) {
        int target = counter_->steps + n;
        ASSERT_TRUE(harness.StepUntil([&] { return counter_->steps >= target; }, 100000));
    }

    engine::testing::Harness harness;

private:
    float previousStep_;
    FixedStepCounter* counter_ = nullptr;
};
