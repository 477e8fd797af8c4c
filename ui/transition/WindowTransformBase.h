#pragma once
// A window transition: Play(win, onEnd) hands the end action to the transition and starts it. Each start
// keeps its own window and end action, so transitions of the same kind may overlap.

#include <functional>

class Window;

class WindowTransformBase {
public:
    virtual ~WindowTransformBase() = default;

    // The end action of the next start; DoPlay takes it over.
    std::function<void()> OnEnd;

    // Nothing at all for no window (logged; the end action does not run).
    void Play(Window* win, std::function<void()> onEnd);
    // Runs and clears the pending end action.
    void ExcuteOnEnd();

protected:
    virtual void DoPlay(Window* win) {}
    // The pending end action, taken out for one start.
    std::function<void()> TakeOnEnd();
};
