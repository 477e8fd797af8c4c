#pragma once
// The four answers an English round window follows: the result window's quit and next, the quit question's
// close and continue. One list for listening and for stopping, so a window cannot drop one and keep another.

#include <any>
#include <string_view>

#include "core/events/EventBroader.h"
#include "games/english/quiz/EnglishGamePassWindow.h"
#include "hub/windows/ExitGameWindow.h"

template <class W>
struct RoundEvents {
    using Handler = void (W::*)(const std::any&);
    W* window;
    Handler quit;
    Handler next;
    Handler resume;

    void Follow() const {
        Each([this](std::string_view key, Handler h) { EventBroader::inst().AddEvent(key, window, h); });
    }
    void Drop() const {
        Each([this](std::string_view key, Handler h) { EventBroader::inst().RemoveEvent(key, window, h); });
    }

private:
    template <class F>
    void Each(F f) const {
        f(EnglishGamePassWindow::QUIT_EVENT, quit);
        f(EnglishGamePassWindow::CONTINUE_EVENT, next);
        f(ExitGameWindow::CloseEvent, quit);
        f(ExitGameWindow::ContinueEvent, resume);
    }
};
