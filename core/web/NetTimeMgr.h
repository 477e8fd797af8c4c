#pragma once
// The network clock: reads the time from the Date header of a web reply and runs it on from there with the
// engine's real time, so a wrong device clock does not move the gifts' days. Instants are UTC; read them in
// local time (HttpDate::LocalText, localtime) when showing or counting days.
//
//   NetTimeMgr* clock = NetTimeMgr::inst();
//   clock->OnGetNetTimeSuccess = [](NetTimeMgr::TimePoint t) { ... };
//   clock->StartRoutine(clock->getNetTime());

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/entry/SingerMonoObject.h"
#include "engine/time/Routine.h"

class NetTimeMgr : public SingerMonoObject<NetTimeMgr> {
    ENGINE_COMPONENT(NetTimeMgr)

public:
    using TimePoint = std::chrono::system_clock::time_point;

    // The page whose reply is read; the hub's start-up sets it to makerTimeUrl.
    static std::string url;
    static std::string makerTimeUrl;

    std::function<void(TimePoint time)> OnGetNetTimeSuccess;
    std::function<void(const std::string& error)> OnGetNetTimeFail;
    // The time read from the last reply, and the engine's real seconds since start when it was read.
    TimePoint netWorkTime{};
    double getNetTimeMoment = 0.0;

    bool IsGetedNetTime() const { return isGetedNetTime_; }

    // Requests url and takes the time from its Date header. A failed request, and a Date that cannot be
    // read, call OnGetNetTimeFail and leave the clock as it was; a reply without Date is only logged.
    engine::Routine getNetTime();
    // Starts getNetTime on this object.
    void GetNetTime();
    // The device's clock until a network time was read; afterwards that time plus the real time since.
    TimePoint GetNowTime() const;
    // A Date header value as an instant: the GMT form, the numeric-offset form, or the other HTTP date forms.
    // None when it is none of them ("time conver error:" and the reason logged, the reason in *reason).
    static std::optional<TimePoint> FormattingGMT(std::string_view gmt, std::string* reason = nullptr);

    void Awake() override;

private:
    bool isGetedNetTime_ = false;
};
