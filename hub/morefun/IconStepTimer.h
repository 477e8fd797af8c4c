#pragma once
// When the hub's icons take their next step: every so many seconds on the monotonic clock, so a device clock
// set back cannot stop them. Counted in milliseconds; whole seconds would let a step come up to a second early.

#include <cstdint>

#include "core/utils/UtilsTime.h"

class IconStepTimer {
public:
    // The step happens now.
    void Mark() { lastMs_ = UtilsTime::GetMonotonicMilSecond(); }
    bool IsDue(int seconds) const {
        return UtilsTime::GetMonotonicMilSecond() - lastMs_ >= static_cast<std::int64_t>(seconds) * 1000;
    }
    // Whole seconds of the last step.
    std::int64_t lastSecond() const { return lastMs_ / 1000; }

private:
    std::int64_t lastMs_ = 0;
};
