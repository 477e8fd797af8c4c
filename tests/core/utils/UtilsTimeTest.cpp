/*
 * Checks seconds turned into text, the local clock counted from year one, and a monotonic reading
 * that ignores changes to the wall clock. The clock tests set the time zone and the wall clock,
 * which are both process-wide. ZoneGuard's destructor undoes both, so a guard has to be alive
 * wherever a test sets the wall clock.
 */
#include "core/utils/UtilsTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/platform/WallClock.h"
#include "engine/testing/Harness.h"

namespace {

// Pins the process zone for a test and puts it back afterwards.
class ZoneGuard {
public:
    explicit ZoneGuard(const char* zone) {
        // The text is copied because the setenv below may invalidate the pointer from getenv. The
        // flag tells an unset TZ from an empty one, which the C library treats differently.
        if (const char* old = std::getenv("TZ")) old_ = old, hadOld_ = true;
        setenv("TZ", zone, 1);
        // Makes the C library read TZ again; localtime_r is not required to do so by itself.
        tzset();
    }
    ~ZoneGuard() {
        if (hadOld_) {
            setenv("TZ", old_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
        engine::WallClock::Reset();
    }

private:
    std::string old_;
    bool hadOld_ = false;
};

// 2024-01-02 03:04:05.678 UTC.
engine::WallClock::Clock::time_point SampleInstant() {
    using namespace std::chrono;
    return engine::WallClock::Clock::time_point(seconds(1704164645) + milliseconds(678));
}

TEST(UtilsTimeTest, TimeTexts) {
    struct Case {
        int second;
        const char* mmss;
        const char* hhmmss;
        const char* fomat2;
    };
    // Minutes run past 59 in the first and third forms: 3661 is 61 * 60 + 1, so "61:01" and
    // "00:61:01", while the second form splits off the hour. A negative count gives "00:00" in
    // both checked forms, even the one with hours.
    const Case cases[] = {
        {-1, "00:00", "00:00", "00:00:0-1"},
        {0, "00:00", "00:00:00", "00:00:00"},
        {65, "01:05", "00:01:05", "00:01:05"},
        {599, "09:59", "00:09:59", "00:09:59"},
        {600, "10:00", "00:10:00", "00:10:00"},
        {3661, "61:01", "01:01:01", "00:61:01"},
        {3700, "61:40", "01:01:40", "00:61:40"},
        {6000, "100:00", "01:40:00", "00:100:00"},
        {35999, "599:59", "09:59:59", "00:599:59"},
        {36000, "600:00", "10:00:00", "00:600:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UtilsTime::GetMMSSString(c.second), c.mmss) << c.second;
        EXPECT_EQ(UtilsTime::GetHHMMSSString(c.second), c.hhmmss) << c.second;
        EXPECT_EQ(UtilsTime::SecondToTimeFomat2(c.second), c.fomat2) << c.second;
    }
    // The unchecked form lets negative values through as truncating arithmetic gives them.
    EXPECT_EQ(UtilsTime::SecondToTimeFomat1(65), "01:05");
    // -65 / 60 is -1 and -65 % 60 is -5, and each gets the leading zero of a one-digit number.
    EXPECT_EQ(UtilsTime::SecondToTimeFomat1(-65), "0-1:0-5");
}

TEST(UtilsTimeTest, LocalClockCountsTicksFromYearOne) {
    struct Case {
        const char* zone;
        long long offsetSeconds;
        const char* dateText;
    };
    // POSIX zone texts count hours west of UTC, so JST-9 lies nine hours ahead. EST5 lies five
    // behind, which moves 03:04 back to 22:04 on the day before.
    const Case cases[] = {
        {"UTC0", 0, "2024_1_2_3_4_5_678"},
        {"JST-9", 9 * 3600, "2024_1_2_12_4_5_678"},
        {"EST5", -5 * 3600, "2024_1_1_22_4_5_678"},
    };
    for (const Case& c : cases) {
        ZoneGuard zone(c.zone);
        engine::WallClock::Set(SampleInstant());
        // DateTime(2024, 1, 2, 3, 4, 5).Ticks / 10^7 = 63839761445.
        EXPECT_EQ(UtilsTime::GetNowSecond(), 63839761445LL + c.offsetSeconds) << c.zone;
        EXPECT_EQ(UtilsTime::GetNowMilSecond(), (63839761445LL + c.offsetSeconds) * 1000 + 678) << c.zone;
        EXPECT_EQ(UtilsTime::GetDateTimeString(), c.dateText) << c.zone;
    }
}

TEST(UtilsTimeTest, MonotonicReadingFollowsTheFrameClockNotTheWallClock) {
    ZoneGuard zone("UTC0");
    engine::testing::Harness harness;
    engine::WallClock::Set(SampleInstant());
    std::int64_t start = UtilsTime::GetMonotonicMilSecond();
    std::int64_t wallStart = UtilsTime::GetNowMilSecond();
    // Sixty steps should make one second, with 1 ms either way for rounding. A reading tied to the
    // wall clock would come out near -10,800,000 ms after the three hours back.
    harness.Step(60);
    engine::WallClock::Advance(std::chrono::hours(-3));  // the user sets the clock back
    std::int64_t elapsed = UtilsTime::GetMonotonicMilSecond() - start;
    EXPECT_GE(elapsed, 999);
    EXPECT_LE(elapsed, 1001);
    EXPECT_LT(UtilsTime::GetNowMilSecond(), wallStart);
}

}  // namespace
