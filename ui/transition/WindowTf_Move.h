#pragma once
// Slide-in: the window goes on top at once (all its hooks run); when another window was on top, that one is
// put back over it for one frame under the input blocker, then the window comes back on top and its content
// panel moves from `from` to `to` (local, linear). The end action runs after the blocker is hidden. The first
// window of an empty stack (or a window that is already the top) shows without slide or blocker.

#include "engine/base/Vector3.h"
#include "engine/time/Routine.h"
#include "ui/transition/WindowTransformBase.h"

class WindowTf_Move : public WindowTransformBase {
public:
    WindowTf_Move(engine::Vector3 from_, engine::Vector3 to_, float duration_ = 0.3f)
        : from(from_), to(to_), duration(duration_) {}

    engine::Vector3 from;
    engine::Vector3 to;
    float duration = 0.3f;
    // The last started slide's routine.
    engine::RoutineHandle ienum;

protected:
    void DoPlay(Window* win) override;
};
