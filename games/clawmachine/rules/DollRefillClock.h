#pragma once
// How long ago a machine was last refilled. The stored refill time is on the device clock, which the user can
// move at will, so the clock reads it once, when the machine loads, and then counts on a monotonic clock:
// moving the device clock while the machine is on screen neither refills it early nor stalls the countdown.
// A stored time later than now is taken as now, so no wait is longer than the machine's refill time.
// Times come in from the caller: device seconds (UtilsTime::GetNowSecond) and monotonic milliseconds.

#include <cstdint>

class DollRefillClock {
public:
    // The machine loads: its last refill was at prevTime (0: never) and the device clock reads nowSecond.
    void Start(std::int64_t prevTime, std::int64_t nowSecond, std::int64_t monoMs);
    // A refill just now.
    void Restart(std::int64_t monoMs);

    bool started() const { return started_; }
    // Whole seconds since the last refill.
    std::int64_t ElapsedSecond(std::int64_t monoMs) const;
    bool IsDue(int freshTime, std::int64_t monoMs) const;
    // Seconds until the next automatic refill, 0 once due.
    int RemainSecond(int freshTime, std::int64_t monoMs) const;

private:
    bool started_ = false;
    std::int64_t elapsedAtStartMs_ = 0;
    std::int64_t monoAtStartMs_ = 0;
};
