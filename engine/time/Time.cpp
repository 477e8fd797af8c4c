/*
 * Reads and guards the single TimeState behind the static Time interface. Getters for delta and
 * current time switch to the fixed-step values while inFixedStep is set, so the same game code
 * works in both kinds of update.
 */
#include "engine/time/Time.h"

#include "engine/base/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/TimeState.h"

namespace engine {

namespace detail {
// A local static is built on the first call, so it can be used from other static initialisers.
TimeState& Times() {
    static TimeState state;
    return state;
}
}  // namespace detail

using detail::Times;

float Time::deltaTime() { return Times().inFixedStep ? Times().fixedDeltaTime : Times().deltaTime; }
float Time::unscaledDeltaTime() { return Times().inFixedStep ? Times().fixedDeltaTime : Times().unscaledDeltaTime; }
float Time::timeScale() { return Times().timeScale; }
void Time::SetTimeScale(float scale) {
    // Written as a negated test so that NaN, for which every ordering comparison is false, is
    // refused too.
    if (!(scale >= 0.0f)) {
        LogError(Concat("Time: refused time scale ", scale));
        return;
    }
    Times().timeScale = scale;
}
float Time::fixedDeltaTime() { return Times().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    if (!(seconds > 0.0f)) {
        LogError(Concat("Time: refused fixed step ", seconds));
        return;
    }
    Times().fixedDeltaTime = seconds;
}
float Time::maximumDeltaTime() { return Times().maximumDeltaTime; }
int Time::frameCount() { return Times().frameCount; }
// Floats grow coarse: from 131072 seconds on, neighbouring values lie 1/64 second apart.
// Long-running timers need timeAsDouble.
float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() { return Times().inFixedStep ? Times().fixedTime : Times().time; }
float Time::unscaledTime() { return static_cast<float>(Times().unscaledTime); }
float Time::fixedTime() { return static_cast<float>(Times().fixedTime); }
bool Time::inFixedTimeStep() { return Times().inFixedStep; }
float Time::realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }
double Time::realtimeSinceStartupAsDouble() {
    const auto& t = Times();
    // Read from the clock on each call, so two calls in one frame may differ; 0 while no clock is
    // set.
    return t.clock ? t.clock->Now() - t.clockStart : 0.0;
}
int Time::targetFrameRate() { return Times().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { Times().targetFrameRate = fps; }

}  // namespace engine
