#pragma once
// The device's wall clock (date and time of day), which the harness can set and move. Distinct from the
// frame clock in engine/time: this is what "now" means for days, daily limits and time stamps.

#include <chrono>
#include <cstdint>

namespace engine {

class WallClock {
public:
    using Clock = std::chrono::system_clock;

    static Clock::time_point Now();
    // Whole seconds since 1970 (UTC).
    static std::int64_t NowUnixSeconds();

    // Stops the clock at `t`; it then moves only through Advance (in a headless engine, also by each frame's
    // virtual time).
    static void Set(Clock::time_point t);
    // Moves the clock: a set clock by that much, the running clock by an offset that stays.
    static void Advance(std::chrono::duration<double> by);
    // Back to the system's clock.
    static void Reset();
    static bool isFrozen();
};

}  // namespace engine
