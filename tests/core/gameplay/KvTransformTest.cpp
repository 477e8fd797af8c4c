/*
 * Drives the timed transform components by hand, one FixedUpdate at a time, and checks step
 * counts, callbacks and end states. A test makes a component, sets its public fields, calls
 * StartTransform and steps it until IsOpen turns false. The fields have to be set before
 * StartTransform, because the step count and the amount per step are already fixed when it
 * returns.
 */
#include <vector>

#include "GameplayFixture.h"
#include "core/gameplay/KvTransformPosition.h"
#include "core/gameplay/KvTransformPositionAndScale.h"
#include "core/gameplay/KvTransformRotation.h"

namespace {

class KvTransformTest : public GameplayFixture {};

// Fixed steps until the animation ends (at most limit); the number it took.
int RunToEnd(KvTransform* t, int limit = 1000) {
    int steps = 0;
    // The bound keeps a move that stays open from hanging the run; the caller then gets limit back
    // and its comparison fails.
    while (t->IsOpen() && steps < limit) {
        t->FixedUpdate();
        ++steps;
    }
    return steps;
}

TEST_F(KvTransformTest, StepsAreTwoHundredthsWhateverTheEngineStep) {
    struct Case {
        float time, delay, engineStep;
        int stepCount, fixedSteps;  // steps counted at the start; fixed steps until it ends
    };
    // The count is time over 0.02, at least 1: 0.5 / 0.02 = 25, while 0.01 and 0 both give 1. In
    // the last case three steps go to the delay and 0.1 / 0.02 = 5 to the move, 8 together.
    const Case cases[] = {
        {0.01f, 0.0f, 0.02f, 1, 1},
        {0.5f, 0.0f, 0.02f, 25, 25},
        {0.5f, 0.0f, 0.01f, 25, 25},  // a shorter engine step does not change the count
        {0.0f, 0.0f, 0.02f, 1, 1},
        {0.1f, 0.05f, 0.02f, 5, 8},  // 0.02, 0.04, 0.06 count the delay, the step that passes it moves nothing
    };
    for (const auto& c : cases) {
        engine::Time::SetFixedDeltaTime(c.engineStep);
        auto* move = Make<KvTransformPosition>();
        move->Time = c.time;
        move->DelayTime = c.delay;
        move->Distance = {0, -0.5f, 0};
        int ends = 0;
        move->OnEnd = [&](engine::GameObject* go) {
            ++ends;
            EXPECT_EQ(go, move->gameObject());
        };
        move->StartTransform();
        EXPECT_EQ(move->stepCount, c.stepCount) << c.time;
        EXPECT_EQ(RunToEnd(move), c.fixedSteps) << c.time << " delay " << c.delay;
        EXPECT_EQ(ends, 1);
        EXPECT_TRUE(move->IsEnd);
        EXPECT_TRUE(Near(move->transform()->position(), {0, -0.5f, 0})) << move->transform()->position();
    }
}

TEST_F(KvTransformTest, TheFirstStepOfADelayedMoveComesInTheFourthFixedStep) {
    auto* move = Make<KvTransformPosition>();
    move->DelayTime = 0.05f;
    move->Time = 0.1f;
    move->Distance = {1, 0, 0};
    move->StartTransform();
    std::vector<float> xs;
    for (int i = 0; i < 4; ++i) {
        move->FixedUpdate();
        xs.push_back(move->transform()->position().x);
    }
    // Three steps pass the delay (0.06 > 0.05), then the first of five adds 1 / 5 = 0.2.
    EXPECT_EQ(xs, (std::vector<float>{0, 0, 0, 0.2f}));
}

TEST_F(KvTransformTest, StartStopAndBreak) {
    auto* move = Make<KvTransformPosition>();
    std::vector<std::string> calls;
    move->OnStart = [&](engine::GameObject*) { calls.push_back("start"); };
    move->OnEnd = [&](engine::GameObject*) { calls.push_back("end"); };
    move->OnBreak = [&](engine::GameObject*) { calls.push_back("break"); };

    move->StopTransform();  // idle: only IsEnd
    EXPECT_TRUE(move->IsEnd);
    EXPECT_TRUE(calls.empty());

    move->StartTransform();
    move->FixedUpdate();
    move->StopTransform();
    move->StartTransform();
    // One step of the first run was used up before the stop, so 25 rather than 24 shows that a new
    // start counts afresh.
    EXPECT_EQ(move->stepCount, 25);
    move->FixedUpdate();
    EXPECT_EQ(move->stepCount, 24);
    move->StartTransform();  // running: not restarted, only IsEnd cleared
    EXPECT_EQ(move->stepCount, 24);
    EXPECT_FALSE(move->IsEnd);
    move->BeBreakTransform();
    // The second break finds the move closed and reports nothing, and a break does not also report
    // an end.
    move->BeBreakTransform();
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "end", "start", "break"}));
    EXPECT_FALSE(move->IsOpen());
}

TEST_F(KvTransformTest, ScaleToAnAbsoluteSizeByTheXAxis) {
    auto* grow = Make<KvTransformPositionAndScale>();
    grow->transform()->SetLocalScale({1, 3, 1});
    grow->Scale = 2;
    grow->Time = 0.1f;
    grow->Distance = {0, 0, 0};
    grow->StartTransform();
    // The step comes from x alone: (2 - 1) / 5 = 0.2. It is added to all axes, so y goes from 3 to
    // 4 and not to 2.
    EXPECT_FLOAT_EQ(grow->stepScale, 0.2f);
    EXPECT_EQ(RunToEnd(grow), 5);
    EXPECT_TRUE(Near(grow->transform()->localScale(), {2, 4, 2}));
}

TEST_F(KvTransformTest, RotationTakesThePlainDifferenceOfTheReadings) {
    auto* turn = Make<KvTransformRotation>();
    turn->transform()->SetLocalEulerAngles({0, 0, 350});
    turn->Rotation = {0, 0, 10};
    turn->Time = 0.04f;
    turn->StartTransform();
    // Two steps share the difference: (10 - 350) / 2 = -170, which gives 350, 180, 10.
    EXPECT_FLOAT_EQ(turn->stepRotation.z, -170.0f);  // back through 340 degrees, not forward through 20
    turn->FixedUpdate();
    EXPECT_NEAR(turn->transform()->localEulerAngles().z, 180.0f, 1e-2f);
    turn->FixedUpdate();
    EXPECT_NEAR(turn->transform()->localEulerAngles().z, 10.0f, 1e-2f);
    EXPECT_FALSE(turn->IsOpen());
}

}  // namespace
