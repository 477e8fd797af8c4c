#pragma once
// A calendar day on the device's local clock, and the few date texts the services store. Only calendar
// dates read the wall clock (engine::WallClock, which tests set and move); durations read the monotonic one.

#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

struct CalendarDay {
    using TimePoint = std::chrono::system_clock::time_point;

    int year = 2000;
    int month = 1;  // 1..12
    int day = 1;    // 1..31

    // The local day of a moment.
    static CalendarDay Of(TimePoint t);
    // Today, by the device's clock.
    static CalendarDay Today();
    // "MM/dd/yyyy" or "yyyy-MM-dd" read back; none for any other text or an impossible date.
    static std::optional<CalendarDay> ParseMonthDayYear(std::string_view text);
    static std::optional<CalendarDay> ParseIso(std::string_view text);

    // Local midnight at the start of this day.
    TimePoint Start() const;
    CalendarDay Next() const;
    std::string ToMonthDayYear() const;  // "MM/dd/yyyy"
    std::string ToIso() const;           // "yyyy-MM-dd"

    auto operator<=>(const CalendarDay&) const = default;
};
