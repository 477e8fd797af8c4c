/*
 * Turns moments into local calendar days and back, and reads and writes the two stored date texts.
 * Both parsers go through Parse, which fills the fields in the order of the text and refuses what
 * Valid rejects. Of and Start depend on the device's time zone; Next and Valid use the calendar
 * alone.
 */
#include "services/calendar/CalendarDay.h"

#include <cstdio>
#include <ctime>

#include "engine/platform/WallClock.h"

namespace {

std::tm LocalTm(CalendarDay::TimePoint t) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&seconds, &tm);
    return tm;
}

bool Valid(const CalendarDay& d) {
    using namespace std::chrono;
    // Month lengths and leap years count: 2024-02-29 passes, 2023-02-29 does not.
    return year_month_day{year{d.year}, month{static_cast<unsigned>(d.month)}, day{static_cast<unsigned>(d.day)}}.ok();
}

std::optional<CalendarDay> Parse(std::string_view text, const char* format, int CalendarDay::*first,
                                 int CalendarDay::*second, int CalendarDay::*third) {
    CalendarDay d;
    int a = 0, b = 0, c = 0, used = 0;
    // sscanf needs a closing zero, which a string_view does not promise.
    const std::string copy(text);
    // The %n count must equal the length, or trailing text would slip through: "2024-03-05x"
    // yields three numbers but 10 of 11 characters.
    if (std::sscanf(copy.c_str(), format, &a, &b, &c, &used) != 3 || used != static_cast<int>(copy.size()))
        return std::nullopt;
    d.*first = a;
    d.*second = b;
    d.*third = c;
    if (!Valid(d)) return std::nullopt;
    return d;
}

}  // namespace

CalendarDay CalendarDay::Of(TimePoint t) {
    const std::tm tm = LocalTm(t);
    // tm counts years from 1900 and months from 0, so 124, 1, 29 means 2024-02-29.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

CalendarDay CalendarDay::Today() {
    return Of(engine::WallClock::Now());
}

std::optional<CalendarDay> CalendarDay::ParseMonthDayYear(std::string_view text) {
    return Parse(text, "%2d/%2d/%4d%n", &CalendarDay::month, &CalendarDay::day, &CalendarDay::year);
}

std::optional<CalendarDay> CalendarDay::ParseIso(std::string_view text) {
    return Parse(text, "%4d-%2d-%2d%n", &CalendarDay::year, &CalendarDay::month, &CalendarDay::day);
}

CalendarDay::TimePoint CalendarDay::Start() const {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_isdst = -1;  // the zone's own rule for that day
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

CalendarDay CalendarDay::Next() const {
    using namespace std::chrono;
    // Counting in days carries over month and year ends: 2024-12-31 gives 2025-01-01. Adding 24
    // hours to Start() instead would miss midnight when the zone changes its clock that day.
    const sys_days next =
        sys_days{year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                std::chrono::day{static_cast<unsigned>(day)}}} +
        days{1};
    const year_month_day ymd{next};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

std::string CalendarDay::ToMonthDayYear() const {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", month, day, year);
    return buffer;
}

std::string CalendarDay::ToIso() const {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", year, month, day);
    return buffer;
}
