#pragma once
// The local device clock and the app's clock texts. The local readings follow the device's wall clock and
// zone (they jump when the user sets the clock), so they serve dates and time stamps; durations (cooldowns,
// holds, idle hints) use GetMonotonicMilSecond, which never jumps and is virtual in headless runs.

#include <cstdint>
#include <string>

class UtilsTime {
public:
    // Local now in whole seconds since 0001-01-01 00:00 (100 ns ticks / 10,000,000).
    static std::int64_t GetNowSecond();
    // The same in milliseconds (ticks / 10,000).
    static std::int64_t GetNowMilSecond();
    // Milliseconds of the engine's monotonic frame clock since start.
    static std::int64_t GetMonotonicMilSecond();

    // "mm:ss"; minutes get a leading 0 below 600 s, so 6000 s reads "100:00"; negative gives "00:00".
    static std::string GetMMSSString(int second);
    // "hh:mm:ss"; hours get a leading 0 below ten hours; negative gives "00:00" (the short form).
    static std::string GetHHMMSSString(int second);
    // Local now as year_month_day_hour_minute_second_millisecond, no leading zeros.
    static std::string GetDateTimeString();
    // "mm:ss" without the negative check.
    static std::string SecondToTimeFomat1(int second);
    // "00:mm:ss" with minutes not limited to 59 (3700 s reads "00:61:40").
    static std::string SecondToTimeFomat2(int second);

    // Local ticks (100 ns since 0001-01-01) of a Unix time in microseconds, for tests.
    static std::int64_t LocalTicksFromUnixMicros(std::int64_t unixMicros);
};
