#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Quaternion.h"

using namespace engine;

TEST(Quaternion, EulerReadsBackInZeroTo360) {
    struct Case {
        Vector3 in, out;
    };
    const Case cases[] = {
        {{0, 0, 90}, {0, 0, 90}}, {{0, 0, -90}, {0, 0, 270}},   {{0, 0, 450}, {0, 0, 90}},  {{30, 0, 0}, {30, 0, 0}},
        {{0, 45, 0}, {0, 45, 0}}, {{10, 20, 30}, {10, 20, 30}}, {{-10, 0, 0}, {350, 0, 0}}, {{0, 180, 0}, {0, 180, 0}},
    };
    for (const auto& c : cases) {
        Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        EXPECT_NEAR(e.x, c.out.x, 1e-3) << c.in;
        EXPECT_NEAR(e.y, c.out.y, 1e-3) << c.in;
        EXPECT_NEAR(e.z, c.out.z, 1e-3) << c.in;
    }
}

TEST(Quaternion, EulerRoundTripsNearGimbalLock) {
    // Near x = +-90 the angles are not unique; the rotation they give back must be the same one.
    // Compared by where the axes land (Quaternion::Angle reads anything under ~0.16 degrees as 0).
    auto offDegrees = [](const Quaternion& a, const Quaternion& b) {
        float worst = 0.0f;
        for (Vector3 v : {Vector3::right(), Vector3::up(), Vector3::forward()})
            worst = std::max(worst, (a * v - b * v).magnitude());
        return worst * Mathf::Rad2Deg;
    };
    const float xs[] = {85.0f,  89.0f, 89.5f, 89.8f,  89.95f,  89.99f, 90.0f,
                        90.01f, 90.3f, 91.0f, -89.7f, -89.99f, -90.0f, 270.2f};
    const Vector3 yz[] = {{0, 0, 0}, {0, 30, 0}, {0, 0, 40}, {0, 25, -70}, {0, 170, 120}};
    for (float x : xs) {
        for (Vector3 e : yz) {
            e.x = x;
            Quaternion q = Quaternion::Euler(e);
            Vector3 back = q.eulerAngles();
            EXPECT_LT(offDegrees(q, Quaternion::Euler(back)), 0.01f) << e << " read back as " << back;
            for (float a : {back.x, back.y, back.z}) {
                EXPECT_GE(a, 0.0f) << e;
                EXPECT_LT(a, 360.0f) << e;
            }
        }
    }
    // At the lock itself z folds into y: (90, y, z) turns like (90, y - z, 0).
    EXPECT_LT((Quaternion::Euler(90, 50, 20).eulerAngles() - Vector3(90, 30, 0)).magnitude(), 1e-2f);
    EXPECT_LT((Quaternion::Euler(-90, 50, 20).eulerAngles() - Vector3(270, 70, 0)).magnitude(), 1e-2f);
}

TEST(Quaternion, AngleAxis) {
    struct Case {
        float degrees;
        Vector3 axis, in, out;
    };
    const Case cases[] = {
        {90, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},   {90, {0, 0, 5}, {1, 0, 0}, {0, 1, 0}},  // axis length ignored
        {-90, {0, 0, 1}, {1, 0, 0}, {0, -1, 0}}, {180, {0, 1, 0}, {1, 0, 0}, {-1, 0, 0}},
        {90, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},   {120, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
        {360, {0, 0, 1}, {1, 2, 3}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        Quaternion q = Quaternion::AngleAxis(c.degrees, c.axis);
        Vector3 v = q * c.in;
        EXPECT_LT((v - c.out).magnitude(), 1e-5f) << c.degrees << " about " << c.axis << " gave " << v;
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), std::fabs(std::remainder(c.degrees, 360.0f)), 1e-2f);
    }
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::zero()), Quaternion::identity());  // no axis: no turn
    EXPECT_EQ(Quaternion::AngleAxis(30, {0, 0, 1}), Quaternion::Euler(0, 0, 30));
}

TEST(Quaternion, SlerpEndpointsAndShortestPath) {
    Quaternion a = Quaternion::Euler(0, 0, 10);
    Quaternion b = Quaternion::Euler(0, 0, 130);
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.0f), a);
    EXPECT_EQ(Quaternion::Slerp(a, b, 1.0f), b);
    EXPECT_EQ(Quaternion::Slerp(a, b, -1.0f), a);  // t is clamped
    EXPECT_EQ(Quaternion::Slerp(a, b, 2.0f), b);
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 0, 40));  // constant angular speed

    // The same rotation written with the opposite sign still takes the short way and ends on b.
    Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    EXPECT_EQ(negB, b);
    EXPECT_EQ(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 0, 70));
    EXPECT_EQ(Quaternion::Slerp(a, negB, 1.0f), b);

    // Nearly equal rotations fall back to a normalised lerp without dividing by sin(0).
    Quaternion c = Quaternion::Euler(0, 0, 10.01f);
    Quaternion mid = Quaternion::Slerp(a, c, 0.5f);
    EXPECT_NEAR(mid.eulerAngles().z, 10.005f, 1e-3f);
    EXPECT_EQ(Quaternion::Slerp(a, a, 0.5f), a);
}

TEST(Quaternion, RotatesVectorsCounterClockwiseAboutZ) {
    Vector3 v = Quaternion::Euler(0, 0, 90) * Vector3{1, 0, 0};
    EXPECT_NEAR(v.x, 0, 1e-5);
    EXPECT_NEAR(v.y, 1, 1e-5);
}
