/*
 * Gives the time from one static state: the system clock plus an offset, or a fixed point once Set
 * was called. Only Reset makes a frozen clock run again.
 */
#include "engine/platform/WallClock.h"

namespace engine {
namespace {

struct State {
    bool frozen = false;
    WallClock::Clock::time_point frozenAt;
    WallClock::Clock::duration offset{};
};

State& S() {
    static State state;
    return state;
}

}  // namespace

WallClock::Clock::time_point WallClock::Now() {
    const State& s = S();
    return s.frozen ? s.frozenAt : Clock::now() + s.offset;
}

std::int64_t WallClock::NowUnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count();
}

void WallClock::Set(Clock::time_point t) {
    S().frozen = true;
    S().frozenAt = t;
}

void WallClock::Advance(std::chrono::duration<double> by) {
    // Fractions finer than the clock's tick are cut off toward zero.
    auto d = std::chrono::duration_cast<Clock::duration>(by);
    if (S().frozen) {
        S().frozenAt += d;
    } else {
        // Offsets add up: advancing 60 s and then 30 s leaves the clock 90 s ahead.
        S().offset += d;
    }
}

void WallClock::Reset() { S() = State{}; }

bool WallClock::isFrozen() { return S().frozen; }

}  // namespace engine
