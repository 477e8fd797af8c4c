/*
 * Reads the date forms found in HTTP headers into a clock instant and writes an instant as local
 * text. Each form has a parser that splits the text into words, checks every field and hands the
 * numbers to Build, which validates the calendar date and applies the zone offset. The outcome
 * travels as a Reading, which tells text that is no date from a date the clock cannot hold. Give
 * turns that into the public result and the optional reason.
 */
#include "core/web/HttpDate.h"

#include "engine/base/AsciiText.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

using namespace std::chrono;

// Sunday comes first because Build compares the index with c_encoding(), where Sunday is 0.
constexpr std::array<std::string_view, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 7> kLongDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

template <std::size_t N>
int IndexOf(const std::array<std::string_view, N>& names, std::string_view word) {
    for (std::size_t i = 0; i < N; ++i)
        if (engine::EqualsNoCase(names[i], word)) return static_cast<int>(i);
    // Month lookups add 1 to the result, so an unknown name becomes month 0 and fails their mon <
    // 1 test.
    return -1;
}

// Runs of spaces count as one separator, so a day padded with a second space, as in "Jan  1",
// still gives the same number of words.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        std::size_t start = i;
        while (i < text.size() && text[i] != ' ') ++i;
        if (i > start) out.push_back(text.substr(start, i - start));
    }
    return out;
}

bool Number(std::string_view text, std::size_t minDigits, std::size_t maxDigits, int& out) {
    if (text.size() < minDigits || text.size() > maxDigits) return false;
    // The digits are checked first because from_chars would accept a leading minus and stop
    // quietly at the first other character. With the callers' limit of four digits the value
    // cannot overflow.
    for (char c : text)
        if (c < '0' || c > '9') return false;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return true;
}

bool Clock(std::string_view text, int& h, int& m, int& s) {
    // The length test comes first, which makes the fixed positions after it valid. Both digits are
    // required in each field, so "8:05:00" is refused.
    return text.size() == 8 && text[2] == ':' && text[5] == ':' && Number(text.substr(0, 2), 2, 2, h) &&
           Number(text.substr(3, 2), 2, 2, m) && Number(text.substr(6, 2), 2, 2, s) && h < 24 && m < 60 && s < 60;
}

// Seconds east of UTC for "+hh:mm", "+hhmm", "-..."; nullopt otherwise.
std::optional<int> Offset(std::string_view text) {
    if (text.size() < 5 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
    std::string_view digits = text.substr(1);
    int h = 0, m = 0;
    // "+05:30" leaves five characters and needs the colon, "+0530" leaves four; both give 5 * 3600
    // + 30 * 60 = 19800.
    bool ok = digits.size() == 5
                  ? digits[2] == ':' && Number(digits.substr(0, 2), 2, 2, h) && Number(digits.substr(3, 2), 2, 2, m)
                  : digits.size() == 4 && Number(digits.substr(0, 2), 2, 2, h) && Number(digits.substr(2, 2), 2, 2, m);
    if (!ok || h > 14 || m > 59) return std::nullopt;
    int seconds = h * 3600 + m * 60;
    return text[0] == '-' ? -seconds : seconds;
}

// The instants TimePoint can hold, in whole seconds (compared in seconds, as nanoseconds would overflow).
constexpr sys_seconds kFirst = ceil<seconds>(HttpDate::TimePoint::min());
// Rounded down, as kFirst is rounded up, so that both limits lie inside the range and convert back
// without overflow.
constexpr sys_seconds kLast = floor<seconds>(HttpDate::TimePoint::max());

std::string DayText(sys_seconds time) {
    year_month_day ymd{floor<days>(time)};
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return buffer;
}

// What a reader gives: the instant, or none and whether the text was a date the clock cannot hold.
struct Reading {
    std::optional<HttpDate::TimePoint> time;
    // Set only for a valid calendar date, so that ParseAny stops there and the caller gets the
    // range message instead of the general one.
    bool outOfRange = false;

    // Read, or known to be a date: no other form is worth trying.
    bool settled() const { return time || outOfRange; }
};

Reading NotADate() {
    return {};
}

// The instant of a UTC calendar time; none for an impossible date, a weekday that does not match or an
// instant outside the clock's range.
Reading Build(int weekday, int y, int mon, int d, int h, int m, int s, int offsetSeconds) {
    year_month_day ymd{year{y}, month{static_cast<unsigned>(mon)}, day{static_cast<unsigned>(d)}};
    // Refuses days such as 31 Feb, which the parsers let through because they check only the
    // digits.
    if (!ymd.ok()) return NotADate();
    sys_days date{ymd};
    // A negative weekday would skip this check; the parsers here have already refused unknown
    // names.
    if (weekday >= 0 && static_cast<int>(std::chrono::weekday{date}.c_encoding()) != weekday) return NotADate();
    // The offset is east of UTC, so it is subtracted: "Mon, 01 Jan 2024 12:00:00 +0200" becomes
    // 10:00 UTC.
    sys_seconds time = date + hours{h} + minutes{m} + seconds{s} - seconds{offsetSeconds};
    // Must come before the cast below, which may go to a finer unit and overflow for a far year.
    if (time < kFirst || time > kLast) return {std::nullopt, true};
    return {time_point_cast<HttpDate::TimePoint::duration>(time)};
}

// Which last word ParseImf accepts: Gmt only "GMT", Offset only a numeric offset, Any the words
// "GMT" or "UTC". Any does not cover numeric offsets, so ParseAny makes a second pass for them.
enum class Zone { Gmt, Offset, Any };

// "ddd, dd MMM yyyy HH:mm:ss zone"
Reading ParseImf(std::string_view text, Zone zone) {
    auto w = Words(text);
    // At least two characters are needed, so that back() is valid and a name remains once the
    // comma is cut off.
    if (w.size() != 6 || w[0].size() < 2 || w[0].back() != ',') return NotADate();
    int weekday = IndexOf(kDays, w[0].substr(0, w[0].size() - 1));
    int d = 0, y = 0, h = 0, m = 0, s = 0;
    int mon = IndexOf(kMonths, w[2]) + 1;
    if (weekday < 0 || mon < 1 || !Number(w[1], 1, 2, d) || !Number(w[3], 4, 4, y) || !Clock(w[4], h, m, s))
        return NotADate();
    int offset = 0;
    bool literal = engine::EqualsNoCase(w[5], "GMT") || (zone == Zone::Any && engine::EqualsNoCase(w[5], "UTC"));
    if (zone == Zone::Gmt || (zone == Zone::Any && literal)) {
        if (!literal) return NotADate();
    } else {
        // Reached with Zone::Offset, or with Zone::Any when the word was neither "GMT" nor "UTC".
        // In the first case a literal "GMT" fails here, as it has no sign.
        auto o = Offset(w[5]);
        if (!o) return NotADate();
        offset = *o;
    }
    return Build(weekday, y, mon, d, h, m, s, offset);
}

// "Weekday, dd-MMM-yy HH:mm:ss GMT"
Reading ParseRfc850(std::string_view text) {
    auto w = Words(text);
    if (w.size() != 4 || w[0].size() < 2 || w[0].back() != ',' || !engine::EqualsNoCase(w[3], "GMT")) return NotADate();
    int weekday = IndexOf(kLongDays, w[0].substr(0, w[0].size() - 1));
    std::string_view date = w[1];
    // The date must be exactly nine characters, as in "01-Jan-24", so the fixed cuts at 0, 3 and 7
    // below stay inside it.
    if (weekday < 0 || date.size() != 9 || date[2] != '-' || date[6] != '-') return NotADate();
    int d = 0, yy = 0, h = 0, m = 0, s = 0;
    int mon = IndexOf(kMonths, date.substr(3, 3)) + 1;
    if (mon < 1 || !Number(date.substr(0, 2), 2, 2, d) || !Number(date.substr(7, 2), 2, 2, yy) || !Clock(w[2], h, m, s))
        return NotADate();
    // Two-digit years: 70..99 are the last century, as the form dates from then.
    int y = yy >= 70 ? 1900 + yy : 2000 + yy;
    return Build(weekday, y, mon, d, h, m, s, 0);
}

// "ddd MMM d HH:mm:ss yyyy"
Reading ParseAsctime(std::string_view text) {
    auto w = Words(text);
    if (w.size() != 5) return NotADate();
    int weekday = IndexOf(kDays, w[0]);
    int mon = IndexOf(kMonths, w[1]) + 1;
    int d = 0, y = 0, h = 0, m = 0, s = 0;
    // The year comes last in this form and no zone is given; the time is taken as UTC through the
    // offset 0 passed to Build.
    if (weekday < 0 || mon < 1 || !Number(w[2], 1, 2, d) || !Clock(w[3], h, m, s) || !Number(w[4], 4, 4, y))
        return NotADate();
    return Build(weekday, y, mon, d, h, m, s, 0);
}

std::optional<HttpDate::TimePoint> Give(const Reading& reading, std::string* reason) {
    // The reason is written only on failure, so after a success the caller's string keeps its old
    // content.
    if (!reading.time && reason) {
        *reason = reading.outOfRange
                      ? "is outside the dates this clock holds (" + DayText(kFirst) + " to " + DayText(kLast) + ")"
                      : "is not a date this clock can read";
    }
    return reading.time;
}

}  // namespace

std::optional<HttpDate::TimePoint> HttpDate::ParseGmt(std::string_view text, std::string* reason) {
    return Give(ParseImf(engine::TrimAscii(text), Zone::Gmt), reason);
}

std::optional<HttpDate::TimePoint> HttpDate::ParseOffset(std::string_view text, std::string* reason) {
    return Give(ParseImf(engine::TrimAscii(text), Zone::Offset), reason);
}

std::optional<HttpDate::TimePoint> HttpDate::ParseAny(std::string_view text, std::string* reason) {
    text = engine::TrimAscii(text);
    Reading reading = ParseImf(text, Zone::Any);
    // Each further form is tried only while the reading is unsettled. A date outside the clock's
    // range ends the search at once; otherwise a later parser would replace it with a plain "not a
    // date".
    if (!reading.settled()) reading = ParseImf(text, Zone::Offset);
    if (!reading.settled()) reading = ParseRfc850(text);
    if (!reading.settled()) reading = ParseAsctime(text);
    return Give(reading, reason);
}

std::string HttpDate::LocalText(TimePoint time) {
    // localtime_r works on whole seconds, so any fraction of the instant does not appear in the
    // text.
    std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&t, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &local);
    return buffer;
}
