/*
 * Keeps the end action between Play and the subclass's DoPlay, which takes it out for its own
 * start.
 */
#include "ui/transition/WindowTransformBase.h"

#include "engine/base/Log.h"
#include "ui/window/Window.h"

void WindowTransformBase::Play(Window* win, std::function<void()> onEnd) {
    if (!win || win->destroyed()) {
        engine::LogWarning("WindowTransformBase: Play without a window");
        return;
    }
    OnEnd = std::move(onEnd);
    DoPlay(win);
}

void WindowTransformBase::ExcuteOnEnd() {
    auto end = TakeOnEnd();
    if (end) end();
}

std::function<void()> WindowTransformBase::TakeOnEnd() {
    auto end = std::move(OnEnd);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    OnEnd = nullptr;
    return end;
}
