/*
 * Turns the engine's wall clock into local tick counts and writes durations and dates as text. The
 * tick readings share one path: Unix microseconds are shifted by the zone offset and the epoch
 * distance, then divided down to seconds or milliseconds. The duration texts split a count of
 * seconds by division and remainder, and leave the padding choice to each caller of Pad2.
 */
#include "core/utils/UtilsTime.h"

#include <chrono>
#include <ctime>

#include "engine/platform/WallClock.h"
#include "engine/time/Time.h"

namespace {

// Ticks from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;
constexpr std::int64_t kTicksPerSecond = 10000000LL;

std::int64_t NowUnixMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(engine::WallClock::Now().time_since_epoch()).count();
}

std::tm LocalTm(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

// Division in C++ truncates toward zero, which would put times before 1970 in the wrong second: -1
// / 1000000 gives 0, and the correction makes it -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::string Pad2(int v, bool pad) { return pad ? "0" + std::to_string(v) : std::to_string(v); }

}  // namespace

std::int64_t UtilsTime::LocalTicksFromUnixMicros(std::int64_t unixMicros) {
    std::time_t seconds = static_cast<std::time_t>(FloorDiv(unixMicros, 1000000));
    // The offset is looked up for this very instant, so daylight saving time counts when it
    // applied then. At one hour east of UTC it is 3600 s, which adds 36,000,000,000 ticks.
    std::int64_t offset = LocalTm(seconds).tm_gmtoff;
    return kUnixEpochTicks + unixMicros * 10 + offset * kTicksPerSecond;
}

std::int64_t UtilsTime::GetNowSecond() { return LocalTicksFromUnixMicros(NowUnixMicros()) / kTicksPerSecond; }

std::int64_t UtilsTime::GetNowMilSecond() { return LocalTicksFromUnixMicros(NowUnixMicros()) / 10000; }

std::int64_t UtilsTime::GetMonotonicMilSecond() {
    return static_cast<std::int64_t>(engine::Time::realtimeSinceStartupAsDouble() * 1000.0);
}

std::string UtilsTime::SecondToTimeFomat1(int second) {
    int minutes = second / 60;
    int seconds = second % 60;
    return Pad2(minutes, second < 600) + ":" + Pad2(seconds, seconds < 10);
}

std::string UtilsTime::GetMMSSString(int second) {
    if (second < 0) return "00:00";
    return SecondToTimeFomat1(second);
}

std::string UtilsTime::GetHHMMSSString(int second) {
    if (second < 0) return "00:00";
    int hours = second / 3600;
    int minutes = second % 3600 / 60;
    int seconds = second % 60;
    // 35999 s is 9:59:59, the last value with a one-digit hour; 3661 s reads "01:01:01".
    return Pad2(hours, second <= 35999) + ":" + Pad2(minutes, minutes < 10) + ":" + Pad2(seconds, seconds < 10);
}

std::string UtilsTime::SecondToTimeFomat2(int second) {
    int minutes = second / 60;
    int seconds = second % 60;
    return "00:" + Pad2(minutes, minutes < 10) + ":" + Pad2(seconds, seconds < 10);
}

std::string UtilsTime::GetDateTimeString() {
    std::int64_t micros = NowUnixMicros();
    std::time_t seconds = static_cast<std::time_t>(FloorDiv(micros, 1000000));
    // Since the seconds were rounded down, the remainder is never negative and the milliseconds
    // stay within 0..999.
    int millis = static_cast<int>((micros - static_cast<std::int64_t>(seconds) * 1000000) / 1000);
    std::tm tm = LocalTm(seconds);
    // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
    return std::to_string(tm.tm_year + 1900) + "_" + std::to_string(tm.tm_mon + 1) + "_" + std::to_string(tm.tm_mday) +
           "_" + std::to_string(tm.tm_hour) + "_" + std::to_string(tm.tm_min) + "_" + std::to_string(tm.tm_sec) + "_" +
           std::to_string(millis);
}
