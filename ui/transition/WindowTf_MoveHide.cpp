#include "ui/transition/WindowTf_MoveHide.h"

#include "ui/window/Window.h"
#include "ui/transition/WindowTransformManager.h"

void WindowTf_MoveHide::DoPlay(Window* win) {
    auto onEnd = TakeOnEnd();
    WindowTransformManager& tm = WindowTransformManager::inst();
    tm.CompleteSlidesOf(win);
    // A closed window has nothing to move (its tween would never run).
    if (!win->isShowing || !win->gameObject()->activeInHierarchy()) {
        win->Hide();
        if (onEnd) onEnd();
        return;
    }
    ienum = tm.StartSlide(win, true, from, to, duration, std::move(onEnd));
}
