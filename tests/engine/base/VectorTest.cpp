/*
 * Checks vector angles in degrees, bounded steps towards a target, and normalizing, including the
 * zero-length inputs that would otherwise divide by zero.
 */
#include <gtest/gtest.h>

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"

using namespace engine;

TEST(Vector2, AngleAndSignedAngle) {
    struct Case {
        Vector2 from, to;
        float signedAngle;
    };
    // A turn from +x towards +y is positive, the other way negative. Length does not matter,
    // opposite vectors give +180, and a zero vector gives 0.
    const Case cases[] = {
        {{1, 0}, {0, 1}, 90},   {{1, 0}, {0, -1}, -90}, {{1, 0}, {1, 1}, 45},
        {{0, 2}, {-3, 0}, 90},  {{1, 0}, {1, 0}, 0},    {{1, 0}, {-1, 0}, 180},
        {{1, 1}, {1, -1}, -90}, {{0, 0}, {1, 0}, 0},    {{1e-3f, 0}, {0, 1e-3f}, 90},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector2::SignedAngle(c.from, c.to), c.signedAngle, 1e-3f) << c.from << " -> " << c.to;
        EXPECT_NEAR(Vector2::Angle(c.from, c.to), std::fabs(c.signedAngle), 1e-3f) << c.from << " -> " << c.to;
    }
}

TEST(Vector3, Angle) {
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {0, 0, 5}), 90, 1e-4f);
    EXPECT_NEAR(Vector3::Angle({1, 1, 0}, {-1, -1, 0}), 180, 1e-3f);  // acos input clamped, no NaN
    // The tolerance is loose because acos is steep near 1: a cosine too small by 6e-8 already
    // reads as about 0.02 degrees.
    EXPECT_NEAR(Vector3::Angle({0.3f, 0.3f, 0.3f}, {0.3f, 0.3f, 0.3f}), 0, 0.05f);
    EXPECT_EQ(Vector3::Angle({}, {1, 2, 3}), 0.0f);
}

TEST(Vector, MoveTowardsStopsAtTheTarget) {
    // The distance is 5, so a step of 1 covers a fifth of {3, 4}; steps of 5 and 50 both land on
    // the target.
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {3, 4}, 1), Vector2(0.6f, 0.8f));
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {3, 4}, 5), Vector2(3, 4));
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {3, 4}, 50), Vector2(3, 4));
    EXPECT_EQ(Vector2::MoveTowards({1, 1}, {1, 1}, 0), Vector2(1, 1));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 2.5f), Vector3(0, 0, 2.5f));
    EXPECT_EQ(Vector3::MoveTowards({1, 2, 3}, {1, 2, 4}, 2), Vector3(1, 2, 4));
    EXPECT_EQ(Vector3::MoveTowards({1, 2, 3}, {1, 2, 3}, 1), Vector3(1, 2, 3));
}

TEST(Vector, NormalizedOfZeroOrTinyIsZero) {
    EXPECT_EQ(Vector2{}.normalized(), Vector2::zero());
    // A length of 1e-6 counts as zero, so the result is the zero vector and not {1, 0}.
    EXPECT_EQ(Vector2(1e-6f, 0).normalized(), Vector2::zero());
    EXPECT_EQ(Vector3{}.normalized(), Vector3::zero());
    EXPECT_EQ(Vector2(0, -3).normalized(), Vector2::down());
    EXPECT_NEAR(Vector3(2, -3, 6).normalized().magnitude(), 1.0f, 1e-6f);
}
