/*
 * Tests the shared random generator in two ways: exact sequences pinned for known seeds, and
 * statistical checks on range, evenness and shape. The generator is one global state that every
 * draw advances, so the order of calls inside a test matters and a fixture restores the state
 * afterwards. The statistical tests seed first as well, which makes their outcome repeatable
 * rather than occasionally failing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"

using namespace engine;

namespace {

// Puts the shared generator back as it was, so tests do not leak their seeds into each other.
class RandomTest : public ::testing::Test {
 protected:
    void TearDown() override { Random::SetState(saved_); }

 private:
    // Taken while the fixture is being constructed, before the test body can seed anything.
    Random::State saved_ = Random::GetState();
};

// Each call moves the shared state on by `n` draws, so even an ignored result changes what
// follows.
std::vector<int> Draws(int n, int a, int b) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(Random::Range(a, b));
    return out;
}

}  // namespace

TEST_F(RandomTest, MatchesTheReferenceGeneratorOutput) {
    // Published first outputs of xoshiro128** from the state {1, 2, 3, 4}, read through a power-of-two
    // span (no rejection): any platform that draws differently fails here.
    Random::SetState({1, 2, 3, 4});
    // The first value can be followed by hand: the second state word, 2, times 5 is 10, rotated
    // left by 7 bits is 1280, times 9 is 11520.
    EXPECT_EQ(Draws(6, 0, 1 << 30), (std::vector<int>{11520, 0, 5927040, 70819200, 957980059, 563493668}));

    // Seed expansion and range mapping, pinned so saved games and tests replay everywhere.
    Random::InitState(42);
    EXPECT_EQ(Draws(8, 0, 1000), (std::vector<int>{114, 688, 135, 270, 233, 222, 271, 231}));
    Random::InitState(2024);
    EXPECT_EQ(Draws(8, -5, 5), (std::vector<int>{-1, -2, 3, -4, 3, 1, -4, -2}));

    // Fractions to the last bit: a compiler fusing the arithmetic its own way would show here.
    Random::InitState(42);
    // These draws continue one sequence from the seed, so adding, removing or swapping a call
    // changes the values after it. Hexadecimal literals state the expected floats exactly.
    EXPECT_EQ(Random::Range(-3.7f, 11.1f), 0x1.361dd2p+1f);
    EXPECT_EQ(Random::Range(-3.7f, 11.1f), 0x1.54e42ap+3f);
    EXPECT_EQ(Random::Range(-3.7f, 11.1f), -0x1.d20d82p+1f);
    EXPECT_EQ(Random::value(), 0x1.143e3ep-1f);
    Vector2 p = Random::insideUnitCircle();
    EXPECT_EQ(p.x, 0x1.335f18p-2f);
    EXPECT_EQ(p.y, 0x1.84491p-3f);
}

TEST_F(RandomTest, SameSeedSameSequenceAndStateRestores) {
    Random::InitState(7);
    std::vector<int> first = Draws(100, 0, 1000);
    Random::InitState(7);
    EXPECT_EQ(Draws(100, 0, 1000), first);
    Random::InitState(8);
    EXPECT_NE(Draws(100, 0, 1000), first);

    Random::InitState(7);
    Draws(10, 0, 1000);
    Random::State mid = Random::GetState();
    // Moves the generator past the saved point, so that the restore has something to undo.
    Draws(5, 0, 1000);
    Random::SetState(mid);
    // Ten draws came before the save, so the remaining 90 must match the first run from index 10
    // on.
    EXPECT_EQ(Draws(90, 0, 1000), std::vector<int>(first.begin() + 10, first.end()));
}

TEST_F(RandomTest, AllZeroStateIsRefusedWithAnError) {
    std::vector<std::string> errors;
    int hook = AddLogHook([&](std::string_view message, std::string_view, LogType type) {
        if (type == LogType::Error) errors.emplace_back(message);
    });
    LogLevel level = GetLogLevel();
    SetLogLevel(LogLevel::Silent);
    // An all-zero state would keep this kind of generator producing zeros for good, so it has to
    // be refused.
    Random::SetState({});
    // Level and hook are put back before the assertions, since a failed ASSERT leaves the test at
    // once.
    SetLogLevel(level);
    RemoveLogHook(hook);

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("Random: ", 0), 0u) << errors[0];
    EXPECT_NE(Random::GetState(), Random::State{});
    std::vector<int> draws = Draws(20, 0, 1 << 30);
    EXPECT_NE(draws, std::vector<int>(20, 0));
}

TEST_F(RandomTest, IntRangeTakesTheLowerBoundNeverTheUpper) {
    Random::InitState(11);
    std::array<int, 7> seen{};
    for (int i = 0; i < 10000; ++i) {
        int v = Random::Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        // Shifts -3..3 to the indexes 0..6; the two assertions above keep the access in bounds.
        ++seen[v + 3];
    }
    for (int count : seen) EXPECT_GT(count, 0);

    struct Case {
        int a, b;
    };
    // An empty or reversed range gives the lower argument back, and {0, 1} holds only the value 0.
    for (Case c : {Case{5, 5}, Case{5, 2}, Case{INT_MAX, INT_MIN}, Case{0, 1}}) {
        EXPECT_EQ(Random::Range(c.a, c.b), c.a) << c.a << ", " << c.b;
    }
    for (int i = 0; i < 1000; ++i) {  // the whole int range: the span must not overflow
        int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST_F(RandomTest, IntRangeIsUniform) {
    Random::InitState(12345);
    std::array<int, 6> buckets{};
    for (int i = 0; i < 60000; ++i) ++buckets[Random::Range(0, 6)];
    for (int count : buckets) {
        // 60000 draws over 6 buckets average 10000, so 3 % is allowed either way.
        EXPECT_GT(count, 9700);
        EXPECT_LT(count, 10300);
    }

    // A span of 3 * 2^30: a plain modulo would put half the draws in the lowest third.
    // Rejection keeps it at a third.
    const int lo = INT_MIN;
    // The span does not fit in an int, so the sum is done in long long. The result, 2^30, fits
    // again.
    const int hi = static_cast<int>(static_cast<long long>(INT_MIN) + 3ll * (1ll << 30));
    const int third = static_cast<int>(static_cast<long long>(INT_MIN) + (1ll << 30));
    int low = 0;
    const int n = 30000;
    for (int i = 0; i < n; ++i) {
        int v = Random::Range(lo, hi);
        ASSERT_LT(v, hi);
        if (v < third) ++low;
    }
    // Of the 2^32 raw values a modulo would fold the last 2^30 onto the lowest third, giving it 2
    // of 4 parts. That 0.5 is far outside this tolerance.
    EXPECT_NEAR(low / double(n), 1.0 / 3.0, 0.02);
}

TEST_F(RandomTest, FloatRangeStaysWithinBothEnds) {
    Random::InitState(99);
    struct Case {
        float a, b;
    };
    // {5, 1} has its ends reversed and {3, 3} has no width; both must still stay within the sorted
    // bounds.
    for (Case c : {Case{0.0f, 1.0f}, Case{-2.5f, 7.25f}, Case{0.1f, 0.7f}, Case{5.0f, 1.0f}, Case{3.0f, 3.0f}}) {
        float lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
        // Each tracker starts at the opposite end, so if draws never came near a bound the checks
        // below would fail.
        float seenMin = hi, seenMax = lo;
        for (int i = 0; i < 20000; ++i) {
            float v = Random::Range(c.a, c.b);
            ASSERT_GE(v, lo) << c.a << ", " << c.b;
            ASSERT_LE(v, hi) << c.a << ", " << c.b;
            seenMin = std::min(seenMin, v);
            seenMax = std::max(seenMax, v);
        }
        // The allowed gap is a thousandth of the width; the constant keeps it above zero for the
        // range without width.
        EXPECT_NEAR(seenMin, lo, (hi - lo) * 1e-3f + 1e-6f);
        EXPECT_NEAR(seenMax, hi, (hi - lo) * 1e-3f + 1e-6f);
    }
    double sum = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
    }
    EXPECT_NEAR(sum / 20000, 0.5, 0.01);
}

TEST_F(RandomTest, InsideUnitCircleFillsTheDisc) {
    Random::InitState(5);
    std::array<int, 4> quadrants{};
    int outerRing = 0;  // r > 0.9 holds 19 % of the area
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        Vector2 p = Random::insideUnitCircle();
        ASSERT_LE(p.sqrMagnitude(), 1.0f);
        // The sign of x contributes 1 and that of y 2, giving one index from 0 to 3 per quadrant.
        ++quadrants[(p.x >= 0 ? 1 : 0) + (p.y >= 0 ? 2 : 0)];
        if (p.sqrMagnitude() > 0.81f) ++outerRing;
    }
    for (int count : quadrants) EXPECT_NEAR(count, n / 4, n / 40);
    // Picking the radius evenly would put only 10 % of the points out here and crowd the centre,
    // which this tolerance rejects.
    EXPECT_NEAR(outerRing / double(n), 0.19, 0.015);
}
