#pragma once
// The hub's delayed-call host (the board and party games use the token "gameWindow"); see DelayedCallHost.

#include "core/timers/DelayedCallHost.h"

class CoroutinesManagerOG : public DelayedCallHost<CoroutinesManagerOG> {
    ENGINE_COMPONENT(CoroutinesManagerOG)
};
