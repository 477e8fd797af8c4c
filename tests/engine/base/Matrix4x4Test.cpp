/*
 * Checks the order in which a placement matrix applies its parts, how matrices combine, and that
 * the inverse undoes them.
 */
#include <gtest/gtest.h>

#include "engine/base/Matrix4x4.h"

using namespace engine;

TEST(Matrix4x4, TrsScalesThenRotatesThenMoves) {
    Matrix4x4 m = Matrix4x4::TRS({10, 0, 0}, Quaternion::Euler(0, 0, 90), {2, 3, 1});
    // (1, 0, 0) scales to (2, 0, 0), turns to (0, 2, 0), then moves to (10, 2, 0). Rotating before
    // scaling would give 3 for y.
    EXPECT_EQ(m.MultiplyPoint({1, 0, 0}), Vector3(10, 2, 0));
    EXPECT_EQ(m.MultiplyPoint({0, 1, 0}), Vector3(7, 0, 0));
    EXPECT_EQ(m.MultiplyVector({1, 0, 0}), Vector3(0, 2, 0));  // directions ignore the translation
    EXPECT_EQ(m.GetPosition(), Vector3(10, 0, 0));
    EXPECT_EQ(m.lossyScale(), Vector3(2, 3, 1));

    // A parent times a child is the child's placement seen from the parent's space.
    Matrix4x4 parent = Matrix4x4::TRS({5, 5, 0}, Quaternion::Euler(0, 0, -90), {1, 1, 1});
    Vector3 p{1, 2, 0};
    EXPECT_EQ((parent * m).MultiplyPoint(p), parent.MultiplyPoint(m.MultiplyPoint(p)));
}

TEST(Matrix4x4, InverseUndoesTrs) {
    Matrix4x4 m = Matrix4x4::TRS({10, -4, 2}, Quaternion::Euler(0, 0, 33), {2, 0.5f, 1});
    Vector3 p{3, 7, 0};
    Vector3 back = m.inverse().MultiplyPoint(m.MultiplyPoint(p));
    // The round trip passes through two matrices in float, so a small error is allowed.
    EXPECT_NEAR(back.x, p.x, 1e-4);
    EXPECT_NEAR(back.y, p.y, 1e-4);
    EXPECT_EQ(Matrix4x4::Scale({0, 1, 1}).inverse().MultiplyPoint(p), p);  // singular: identity
}
