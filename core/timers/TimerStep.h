#pragma once
// What the fixed-step timers share: the step length, read from the engine each step (a project setting,
// never assumed), and the tolerance for comparing sums of float steps with whole periods. Fifty steps of
// 0.02 s add up to 0.9999999 or 1.0000001 in float; without the tolerance a one-second timer would now and
// then take one step more, and a looping ticker would drift a step each period.

#include "engine/time/Time.h"

struct TimerStep {
    static constexpr float kEpsilon = 1e-4f;
    static float Length() { return engine::Time::fixedDeltaTime(); }
};
