/*
 * Checks that a network time is read from the Date header of a reply and then runs on with the
 * engine clock. The server tests go through Ask, which runs one getNetTime routine to its end and
 * reports the callbacks it saw. The formatting tests hand texts straight to FormattingGMT, without
 * a scene or server. Until a date has been read, GetNowTime follows the device clock. Device clock
 * and time zone are process-wide, so the fixture and the guard put them back.
 */
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "WebFixture.h"
#include "core/web/HttpDate.h"
#include "core/web/NetTimeMgr.h"
#include "engine/platform/WallClock.h"
#include "engine/testing/LogCapture.h"

namespace {

using namespace std::chrono;
using TimePoint = NetTimeMgr::TimePoint;

// Tue, 15 Nov 1994 08:12:31 GMT
const TimePoint kRead = sys_days{year{1994} / November / 15} + hours{8} + minutes{12} + seconds{31};

// Runs the body with the device in a time zone, then puts the zone back.
class TimeZoneGuard {
public:
    explicit TimeZoneGuard(const char* zone) {
        const char* old = std::getenv("TZ");
        // An empty optional means TZ was unset, which the destructor restores with unsetenv and
        // not with an empty text.
        if (old) saved_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZoneGuard() {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> saved_;
};

class NetTimeMgrTest : public WebFixture {
protected:
    void TearDown() override {
        // The base teardown has to follow, as it destroys the harness and restores the application
        // info.
        engine::WallClock::Reset();
        WebFixture::TearDown();
    }

    // Both counts at zero is a result of its own: the request ended and neither callback ran.
    struct Outcome {
        int successes = 0;
        int failures = 0;
        TimePoint time{};
        std::string error;
    };

    // Asks the page once and steps until the request is over (a reply without Date calls nothing back).
    Outcome Ask(const std::string& page) {
        Outcome out;
        // The address is static and outlives this call, so each Ask sets its own before the
        // routine starts.
        NetTimeMgr::url = page;
        NetTimeMgr* clock = NetTimeMgr::inst();
        clock->OnGetNetTimeSuccess = [&out](TimePoint t) {
            ++out.successes;
            out.time = t;
        };
        clock->OnGetNetTimeFail = [&out](const std::string& e) {
            ++out.failures;
            out.error = e;
        };
        auto routine = clock->StartRoutine(clock->getNetTime());
        // Waits for the routine to end and not for a callback, which may never come. EXPECT is
        // used because gtest's ASSERT macros need a function returning void.
        EXPECT_TRUE(StepUntilAnswered(*harness, [&] { return !harness->scene().routines().IsRunning(routine); }));
        // Both callbacks refer to the local outcome. Left in place, they would write to a dead
        // object on a later request.
        clock->OnGetNetTimeSuccess = nullptr;
        clock->OnGetNetTimeFail = nullptr;
        return out;
    }
};

TEST_F(NetTimeMgrTest, GmtDateIsTheSameInstantInEveryTimeZone) {
    struct Zone {
        const char* tz;
        const char* localText;
    };
    // Shanghai is eight hours ahead, so the same instant reads 16:12:31 there instead of 08:12:31.
    for (const Zone& zone : {Zone{"UTC", "1994-11-15 08:12:31"}, Zone{"Asia/Shanghai", "1994-11-15 16:12:31"}}) {
        SCOPED_TRACE(zone.tz);
        TimeZoneGuard guard(zone.tz);
        // Without a reset, the second pass would find the network time of the first and
        // IsGetedNetTime would prove nothing.
        SingletonRegistry::ResetForTests();
        engine::testing::LogCapture log;
        Outcome out = Ask(server.Url("/date/gmt"));
        EXPECT_EQ(out.successes, 1);
        EXPECT_EQ(out.time, kRead);
        EXPECT_TRUE(NetTimeMgr::inst()->IsGetedNetTime());
        EXPECT_EQ(NetTimeMgr::inst()->netWorkTime, kRead);
        EXPECT_EQ(HttpDate::LocalText(out.time), zone.localText);
    }
}

TEST_F(NetTimeMgrTest, OffsetFormAndLowerCaseHeaderName) {
    for (const char* page : {"/date/offset", "/date/lower"}) {
        SCOPED_TRACE(page);
        Outcome out = Ask(server.Url(page));
        EXPECT_EQ(out.successes, 1);
        EXPECT_EQ(out.time, kRead);
    }
    EXPECT_EQ(NetTimeMgr::inst()->gameObject()->name(), "NetTimeMgr");
}

TEST_F(NetTimeMgrTest, FailuresLeaveTheClockOnTheDevice) {
    // Far from the 1994 date the server sends, so a clock that wrongly took a network time would
    // stand out.
    const TimePoint device = sys_days{year{2031} / March / 3} + hours{9};
    engine::WallClock::Set(device);
    engine::testing::LogCapture log;

    // A reply without a Date header is logged but counts as neither success nor failure for the
    // callbacks.
    Outcome noDate = Ask(server.Url("/hello"));
    EXPECT_EQ(noDate.successes + noDate.failures, 0);
    EXPECT_TRUE(log.HasError("error,no data"));

    Outcome bad = Ask(server.Url("/date/bad"));
    EXPECT_EQ(bad.successes, 0);
    EXPECT_EQ(bad.failures, 1);
    // The error quotes the header it could not read.
    EXPECT_NE(bad.error.find("sometime on a Tuesday"), std::string::npos);
    EXPECT_TRUE(log.HasError("time conver error:"));

    Outcome year0 = Ask(server.Url("/date/year0"));
    EXPECT_EQ(year0.successes, 0);
    EXPECT_EQ(year0.failures, 1);
    EXPECT_NE(year0.error.find("outside the dates this clock holds"), std::string::npos) << year0.error;

    Outcome refused = Ask(WebTestServer::RefusedUrl("/date/gmt"));
    EXPECT_EQ(refused.failures, 1);
    EXPECT_FALSE(refused.error.empty());

    // None of the four requests may mark the time as read, so GetNowTime still gives the device
    // time.
    EXPECT_FALSE(NetTimeMgr::inst()->IsGetedNetTime());
    EXPECT_EQ(NetTimeMgr::inst()->GetNowTime(), engine::WallClock::Now());
    // Leaves a minute for time passing during the requests, while ruling out a jump to another
    // date.
    EXPECT_LT(abs(duration<double>(engine::WallClock::Now() - device).count()), 60.0);
}

TEST_F(NetTimeMgrTest, NowRunsOnFromTheReadTimeWithTheEngineClock) {
    engine::WallClock::Set(sys_days{year{2031} / March / 3});
    ASSERT_EQ(Ask(server.Url("/date/gmt")).successes, 1);
    TimePoint first = NetTimeMgr::inst()->GetNowTime();
    // The clock may already have moved a little between reading the header and this call.
    EXPECT_LT(abs(duration<double>(first - kRead).count()), 0.1);
    engine::WallClock::Advance(hours{1000});  // the device clock does not matter any more
    harness->StepSeconds(90);
    double passed = duration<double>(NetTimeMgr::inst()->GetNowTime() - first).count();
    // Following the device clock would add the 1000 hours, 3,600,000 seconds, to the 90 stepped
    // here.
    EXPECT_NEAR(passed, 90.0, 1e-3);
}

TEST(NetTimeFormattingTest, DateForms) {
    struct Case {
        const char* text;
        bool readable;
    };
    // The readable forms all name one instant: 16:12:31 +08:00 less eight hours and 03:12:31
    // -05:00 plus five hours are both 08:12:31 UTC. The year 94 is read as 1994. The form that
    // ends in the year needs no zone and counts as UTC, but the comma form without a zone is
    // refused.
    const Case cases[] = {
        {"Tue, 15 Nov 1994 08:12:31 GMT", true},
        {"tue, 15 nov 1994 08:12:31 gmt", true},
        {"Tue, 15 Nov 1994 16:12:31 +08:00", true},
        {"Tue, 15 Nov 1994 16:12:31 +0800", true},
        {"Tue, 15 Nov 1994 16:12:31 GMT+08:00", true},
        {"Tue, 15 Nov 1994 03:12:31 -05:00", true},
        {"Tuesday, 15-Nov-94 08:12:31 GMT", true},
        {"Tue Nov 15 08:12:31 1994", true},
        {"  Tue, 15 Nov 1994 08:12:31 GMT\r\n", true},
        {"Wed, 15 Nov 1994 08:12:31 GMT", false},  // the weekday does not match
        {"Tue, 31 Feb 1994 08:12:31 GMT", false},
        {"Tue, 15 Nov 1994 25:12:31 GMT", false},
        {"Tue, 15 Nov 1994 08:12:31", false},
        {"", false},
        {"sometime on a Tuesday", false},
    };
    engine::testing::LogCapture log;
    for (const auto& c : cases) {
        std::string reason;
        auto time = NetTimeMgr::FormattingGMT(c.text, &reason);
        EXPECT_EQ(time.has_value(), c.readable) << c.text;
        if (time) {
            EXPECT_EQ(*time, kRead) << c.text;
        } else {
            EXPECT_FALSE(reason.empty()) << c.text;
        }
    }
    // One logged error for each of the six refused texts, and none for the readable ones.
    EXPECT_EQ(log.errors().size(), 6u);
}

// The clock counts nanoseconds in 64 bits (1677-09-21 to 2262-04-11); a date beyond either end is a failed
// reading with its reason, not a wrapped-round instant in another century.
TEST(NetTimeFormattingTest, YearsTheClockCannotHoldAreRefused) {
    struct Case {
        const char* text;
        std::optional<sys_days> day;  // midnight UTC of the day read; none: refused
    };
    // 2^63 nanoseconds are about 292 years on either side of 1970. The limits fall inside 1677 and
    // 2262, so the whole date has to be tested, not only the year: January 1677 is refused and
    // December 1677 accepted. 08:00 at +08:00 is midnight UTC, which fits the expected day.
    const Case cases[] = {
        {"Sat, 01 Jan 0000 00:00:00 GMT", std::nullopt},
        {"Sat, 01 Jan 1600 00:00:00 GMT", std::nullopt},
        {"Sat Jan  1 00:00:00 1600", std::nullopt},
        {"Fri, 01 Jan 1677 00:00:00 GMT", std::nullopt},
        {"Fri, 31 Dec 1677 00:00:00 GMT", year{1677} / December / 31},
        {"Sat, 01 Jan 1678 00:00:00 GMT", year{1678} / January / 1},
        {"Wed, 01 Jan 2262 08:00:00 +08:00", year{2262} / January / 1},
        {"Wed, 31 Dec 2262 00:00:00 GMT", std::nullopt},
        {"Thu, 01 Jan 2263 00:00:00 GMT", std::nullopt},
    };
    engine::testing::LogCapture log;
    for (const auto& c : cases) {
        std::string reason;
        auto time = NetTimeMgr::FormattingGMT(c.text, &reason);
        // Stops the test on a mismatch, so the dereference below never touches an empty result.
        ASSERT_EQ(time.has_value(), c.day.has_value()) << c.text << ": " << reason;
        if (c.day) {
            EXPECT_EQ(*time, TimePoint{*c.day}) << c.text;
        } else {
            EXPECT_EQ(reason, std::string("\"") + c.text +
                                  "\" is outside the dates this clock holds (1677-09-21 to 2262-04-11)");
        }
    }
    EXPECT_TRUE(log.HasError("time conver error:\"Sat, 01 Jan 0000 00:00:00 GMT\" is outside"));
}

}  // namespace
