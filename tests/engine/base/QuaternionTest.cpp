#include "engine/base/Quaternion.h"

#include <gtest/gtest.h>

#include "engine/base/Matrix4x4.h"

using namespace engine;

TEST(Quaternion, EulerReadsBackInZeroTo360) {
    struct Case {
        Vector3 in, out;
    };
    const Case cases[] = {
        {{0, 0, 90}, {0, 0, 90}},     {{0, 0, -90}, {0, 0, 270}}, {{0, 0, 450}, {0, 0, 90}},
        {{30, 0, 0}, {30, 0, 0}},     {{0, 45, 0}, {0, 45, 0}},   {{10, 20, 30}, {10, 20, 30}},
        {{-10, 0, 0}, {350, 0, 0}},   {{0, 180, 0}, {0, 180, 0}},
    };
    for (const auto& c : cases) {
        Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        EXPECT_NEAR(e.x, c.out.x, 1e-3) << c.in;
        EXPECT_NEAR(e.y, c.out.y, 1e-3) << c.in;
        EXPECT_NEAR(e.z, c.out.z, 1e-3) << c.in;
    }
}

TEST(Quaternion, RotatesVectorsCounterClockwiseAboutZ) {
    Vector3 v = Quaternion::Euler(0, 0, 90) * Vector3{1, 0, 0};
    EXPECT_NEAR(v.x, 0, 1e-5);
    EXPECT_NEAR(v.y, 1, 1e-5);
}

TEST(Matrix4x4, InverseUndoesTrs) {
    Matrix4x4 m = Matrix4x4::TRS({10, -4, 2}, Quaternion::Euler(0, 0, 33), {2, 0.5f, 1});
    Vector3 p{3, 7, 0};
    Vector3 back = m.inverse().MultiplyPoint(m.MultiplyPoint(p));
    EXPECT_NEAR(back.x, p.x, 1e-4);
    EXPECT_NEAR(back.y, p.y, 1e-4);
    EXPECT_EQ(Matrix4x4::Scale({0, 1, 1}).inverse().MultiplyPoint(p), p);  // singular: identity
}
