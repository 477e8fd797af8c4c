#pragma once
// Slide-out: under the input blocker, one frame later the window's content panel moves from `from` to `to`
// (local, linear); at the end the blocker is hidden, the window hidden, then the end action runs. The window
// stays on top until it is hidden. A window that is not open is hidden at once.

#include "engine/base/Vector3.h"
#include "engine/time/Routine.h"
#include "ui/transition/WindowTransformBase.h"

class WindowTf_MoveHide : public WindowTransformBase {
public:
    WindowTf_MoveHide(engine::Vector3 from_, engine::Vector3 to_, float duration_ = 0.3f)
        : from(from_), to(to_), duration(duration_) {}

    engine::Vector3 from;
    engine::Vector3 to;
    float duration = 0.3f;
    engine::RoutineHandle ienum;

protected:
    void DoPlay(Window* win) override;
};
