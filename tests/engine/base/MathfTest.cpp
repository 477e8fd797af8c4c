/*
 * Runs tables of inputs and expected results through the scalar helpers for wrapping, angles,
 * stepping and near-equality, concentrating on negative input and on values exactly at a boundary.
 */
#include <gtest/gtest.h>

#include "engine/base/Mathf.h"

using namespace engine;

namespace {

struct Case {
    float a, b, expected;
};

}  // namespace

TEST(Mathf, RepeatAndPingPong) {
    // The result lies from 0 up to but not including the length, also for negative input: -7 with
    // length 3 is raised by 9 to 2, and 3 itself gives 0.
    const Case repeat[] = {{0.0f, 3.0f, 0.0f},  {2.5f, 3.0f, 2.5f},  {3.0f, 3.0f, 0.0f},  {7.0f, 3.0f, 1.0f},
                           {-0.5f, 3.0f, 2.5f}, {-3.0f, 3.0f, 0.0f}, {-7.0f, 3.0f, 2.0f}, {370.0f, 360.0f, 10.0f}};
    for (const Case& c : repeat) EXPECT_NEAR(Mathf::Repeat(c.a, c.b), c.expected, 1e-5f) << c.a << " " << c.b;

    // The period is twice the length: with length 2, 5 folds to 1, and 2.5 is already on its way
    // back at 1.5.
    const Case pingPong[] = {{0.0f, 2.0f, 0.0f}, {1.5f, 2.0f, 1.5f}, {2.0f, 2.0f, 2.0f},  {2.5f, 2.0f, 1.5f},
                             {4.0f, 2.0f, 0.0f}, {5.0f, 2.0f, 1.0f}, {-0.5f, 2.0f, 0.5f}, {-3.0f, 2.0f, 1.0f}};
    for (const Case& c : pingPong) EXPECT_NEAR(Mathf::PingPong(c.a, c.b), c.expected, 1e-5f) << c.a << " " << c.b;
}

TEST(Mathf, DeltaAngleIsTheShortestTurn) {
    // A half turn is always +180, whichever way it is written, while 181 turns back by -179.
    const Case cases[] = {{0, 90, 90},   {0, 270, -90}, {350, 10, 20}, {10, 350, -20}, {0, 180, 180},  {0, -180, 180},
                          {180, 0, 180}, {720, 45, 45}, {-30, 30, 60}, {90, 90, 0},    {0, 181, -179}, {0, -181, 179}};
    for (const Case& c : cases) {
        float d = Mathf::DeltaAngle(c.a, c.b);
        EXPECT_NEAR(d, c.expected, 1e-4f) << c.a << " -> " << c.b;
        EXPECT_GT(d, -180.0f);
        EXPECT_LE(d, 180.0f);
    }
    // The result is not wrapped: 350 plus half of the 20 degree turn stays 360 instead of becoming
    // 0.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360, 1e-4f);  // across 0, not back through 180
}

TEST(Mathf, MoveTowards) {
    struct Step {
        float current, target, maxDelta, expected;
    };
    // The step stops at the target, so 9 towards 10 by 3 gives 10, and a zero step does not move.
    const Step cases[] = {{0, 10, 3, 3}, {0, -10, 3, -3}, {9, 10, 3, 10}, {10, 10, 3, 10}, {5, 0, 5, 0}, {0, 1, 0, 0}};
    for (const Step& s : cases) {
        EXPECT_FLOAT_EQ(Mathf::MoveTowards(s.current, s.target, s.maxDelta), s.expected)
            << s.current << " -> " << s.target << " by " << s.maxDelta;
    }
}

TEST(Mathf, Approximately) {
    struct Pair {
        float a, b;
        bool same;
    };
    // The tolerance grows with the size of the values: a gap of 0.5 passes at a million but 2 does
    // not. Near zero only a tiny gap passes.
    const Pair cases[] = {
        {1.0f, 1.0f, true},         {1.0f, 1.0f + 5e-7f, true}, {1.0f, 1.00001f, false}, {1e6f, 1e6f + 0.5f, true},
        {1e6f, 1e6f + 2.0f, false}, {0.0f, 0.0f, true},         {0.0f, 1e-38f, true},    {0.0f, 1e-7f, false},
        {-1.0f, 1.0f, false},       {0.1f + 0.2f, 0.3f, true},
    };
    for (const Pair& p : cases) EXPECT_EQ(Mathf::Approximately(p.a, p.b), p.same) << p.a << " vs " << p.b;
}
