#pragma once
// A module whose whole work is one hook on the loop, with optional actions when the engine starts and stops.
// Registered from a static initialiser like any module:
//   const bool kRegistered = RegisterLoopHookModule({"net", 30, LoopPhase::FrameStart, -50, [] { Poll(); }});

#include <functional>
#include <string_view>

#include "engine/time/MainLoop.h"

namespace engine {

struct LoopHookSpec {
    std::string_view name;
    int order = 0;
    LoopPhase phase = LoopPhase::Update;
    int hookOrder = 0;
    std::function<void()> hook;
    std::function<void()> onStart = {};
    std::function<void()> onStop = {};
};

bool RegisterLoopHookModule(LoopHookSpec spec);

}  // namespace engine
