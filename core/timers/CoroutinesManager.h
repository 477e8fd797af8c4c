#pragma once
// The framework's delayed-call host (the home-screen puzzle uses the token "puzzle"); see DelayedCallHost.

#include "core/timers/DelayedCallHost.h"

class CoroutinesManager : public DelayedCallHost<CoroutinesManager> {
    ENGINE_COMPONENT(CoroutinesManager)
};
