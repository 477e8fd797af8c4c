#pragma once
// Date texts of HTTP replies read into instants (UTC), independent of the device's locale and time zone.
//   IMF form      Tue, 15 Nov 1994 08:12:31 GMT      (also with a numeric zone: +08:00 or +0800)
//   RFC 850 form  Tuesday, 15-Nov-94 08:12:31 GMT
//   asctime form  Tue Nov 15 08:12:31 1994           (HTTP dates are GMT, so taken as UTC)
// Day and month names are English; the day of the week must match the date. A date outside the range of
// TimePoint (nanoseconds: about 1677-09-21 to 2262-04-11) is refused, never wrapped round into another year.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

class HttpDate {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // Each gives none for a text it cannot read, and then sets *reason (when given) to why: the text is not
    // in its form, or it is a date outside the clock's range.
    // The IMF form with the literal zone GMT.
    static std::optional<TimePoint> ParseGmt(std::string_view text, std::string* reason = nullptr);
    // The IMF form with a numeric zone.
    static std::optional<TimePoint> ParseOffset(std::string_view text, std::string* reason = nullptr);
    // Any of the three forms, with GMT, UTC or a numeric zone in the IMF form.
    static std::optional<TimePoint> ParseAny(std::string_view text, std::string* reason = nullptr);

    // The instant as the device's local time, "1994-11-15 16:12:31".
    static std::string LocalText(TimePoint time);
};
