/*
 * Keeps the time since a refill as an amount fixed by Start or Restart plus the monotonic
 * milliseconds counted since then.
 */
#include "games/clawmachine/rules/DollRefillClock.h"

#include <algorithm>
#include <limits>

namespace {

// The most seconds that still fit in 64 bits as milliseconds.
constexpr std::int64_t kMaxSeconds = std::numeric_limits<std::int64_t>::max() / 1000;

}  // namespace

void DollRefillClock::Start(std::int64_t prevTime, std::int64_t nowSecond, std::int64_t monoMs) {
    started_ = true;
    // A refill time ahead of the device clock (the clock was set back) counts as a refill now.
    std::int64_t elapsed = 0;
    // Overflow needs opposite signs: a negative prevTime means a huge gap, a positive one a time
    // far ahead.
    if (__builtin_sub_overflow(nowSecond, prevTime, &elapsed)) elapsed = prevTime < 0 ? kMaxSeconds : 0;
    elapsed = std::clamp<std::int64_t>(elapsed, 0, kMaxSeconds);
    elapsedAtStartMs_ = elapsed * 1000;
    monoAtStartMs_ = monoMs;
}

void DollRefillClock::Restart(std::int64_t monoMs) {
    started_ = true;
    elapsedAtStartMs_ = 0;
    monoAtStartMs_ = monoMs;
}

std::int64_t DollRefillClock::ElapsedSecond(std::int64_t monoMs) const {
    std::int64_t counted = std::max<std::int64_t>(monoMs - monoAtStartMs_, 0);
    // The count is capped at the room left, so the sum cannot overflow; 1500 ms plus 600 ms gives
    // 2 whole seconds.
    return (elapsedAtStartMs_ + std::min(counted, kMaxSeconds * 1000 - elapsedAtStartMs_)) / 1000;
}

bool DollRefillClock::IsDue(int freshTime, std::int64_t monoMs) const {
    return ElapsedSecond(monoMs) >= freshTime;
}

int DollRefillClock::RemainSecond(int freshTime, std::int64_t monoMs) const {
    std::int64_t remain = static_cast<std::int64_t>(freshTime) - ElapsedSecond(monoMs);
    // clamp needs an upper bound not below the lower, hence 0 for a negative freshTime.
    return static_cast<int>(std::clamp<std::int64_t>(remain, 0, freshTime > 0 ? freshTime : 0));
}
