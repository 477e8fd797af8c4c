/*
 * Counts seconds from construction on the steady clock, which changes to the system time do not
 * affect. Subtracting whole nanoseconds before converting keeps precision.
 */
#include "engine/time/Clock.h"

#include <chrono>

namespace engine {
namespace {

long long SteadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

RealClock::RealClock() : startNs_(SteadyNs()) {}

double RealClock::Now() const { return static_cast<double>(SteadyNs() - startNs_) * 1e-9; }

}  // namespace engine
