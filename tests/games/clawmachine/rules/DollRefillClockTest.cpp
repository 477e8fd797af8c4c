/*
 * Checks the countdown to a machine's next refill. Start compares the stored time with the device
 * clock once, and from then on only monotonic milliseconds count, so both readings are passed in
 * and no test waits. Restart begins a full wait again after a refill.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "games/clawmachine/rules/DollRefillClock.h"

namespace {

constexpr int kFresh = 1800;
constexpr std::int64_t kNow = 63880000000;  // device seconds
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;

TEST(DollRefillClockTest, WhenAMachineLoads) {
    struct Case {
        const char* what;
        std::int64_t prevTime;
        bool due;
        int remain;
    };
    // The extreme rows guard the subtraction: kNow - INT64_MIN does not fit in 64 bits and would
    // overflow if computed directly.
    const Case cases[] = {
        {"never filled", 0, true, 0},
        {"filled just now", kNow, false, kFresh},
        {"filled 10 minutes ago", kNow - 600, false, kFresh - 600},
        {"exactly due", kNow - kFresh, true, 0},
        {"due long ago", kNow - 2 * kDay, true, 0},
        {"stored time a minute ahead: taken as now", kNow + 60, false, kFresh},
        {"stored time a day ahead: no longer wait than the refill time", kNow + kDay, false, kFresh},
        {"nonsense stored time far back", INT64_MIN, true, 0},
        {"nonsense stored time far ahead", INT64_MAX, false, kFresh},
    };
    for (const Case& c : cases) {
        DollRefillClock clock;
        clock.Start(c.prevTime, kNow, 5000);
        EXPECT_EQ(clock.IsDue(kFresh, 5000), c.due) << c.what;
        EXPECT_EQ(clock.RemainSecond(kFresh, 5000), c.remain) << c.what;
    }
}

TEST(DollRefillClockTest, CountsOnTheMonotonicClockAfterLoading) {
    DollRefillClock clock;
    EXPECT_FALSE(clock.started());
    clock.Start(kNow - 600, kNow, 1000);
    EXPECT_TRUE(clock.started());
    EXPECT_EQ(clock.ElapsedSecond(1000), 600);
    EXPECT_EQ(clock.ElapsedSecond(1999), 600);  // whole seconds
    // 1,199,999 ms is 1199 whole seconds; with the 600 from before loading that makes 1799 of
    // 1800.
    EXPECT_EQ(clock.RemainSecond(kFresh, 1000 + 1199999), 1);
    EXPECT_FALSE(clock.IsDue(kFresh, 1000 + 1199999));
    EXPECT_TRUE(clock.IsDue(kFresh, 1000 + 1200000));
    EXPECT_EQ(clock.RemainSecond(kFresh, 1000 + 1200000), 0);
    EXPECT_EQ(clock.ElapsedSecond(500), 600);  // a monotonic reading before the start counts as none

    clock.Restart(50000);  // a refill
    // The 600 seconds carried over by Start are dropped, so the full wait applies.
    EXPECT_EQ(clock.RemainSecond(kFresh, 50000), kFresh);
    EXPECT_EQ(clock.RemainSecond(kFresh, 60000), kFresh - 10);
    // A refill time of zero or less gives no wait, never a negative one.
    EXPECT_EQ(clock.RemainSecond(0, 60000), 0);
    EXPECT_EQ(clock.RemainSecond(-5, 60000), 0);
}

}  // namespace
