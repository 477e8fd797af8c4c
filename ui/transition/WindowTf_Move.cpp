/*
 * Shows the window at once and leaves the slide over the previous top window to
 * WindowTransformManager.
 */
#include "ui/transition/WindowTf_Move.h"

#include "ui/window/Window.h"
#include "ui/window/WindowManager.h"
#include "ui/transition/WindowTransformManager.h"

void WindowTf_Move::DoPlay(Window* win) {
    // Taken out first, because completing an older slide runs its end action, which may play this
    // same transition again.
    auto onEnd = TakeOnEnd();
    WindowTransformManager& tm = WindowTransformManager::inst();
    // A window already sliding ends that slide first.
    tm.CompleteSlidesOf(win);
    WindowManager& wm = WindowManager::inst();
    // Read before Show, which changes the top window.
    Window* previous = wm.topWindow();
    win->Show();
    if (!previous || previous == win) {
        if (onEnd) onEnd();
        return;
    }
    wm.SetTopUnExcuteShowTop(previous);
    ienum = tm.StartSlide(win, false, from, to, duration, std::move(onEnd));
}
