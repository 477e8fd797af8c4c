#pragma once
// The timed steps of the board-game windows: they all run on the shared routine host of the token
// "gameWindow", in game time, tied to the window that asked (a step is dropped once its window was
// destroyed). Each game start, hide and destruction stops every pending step.

#include <functional>
#include <string_view>

#include "games/board/common/AiAgent.h"

namespace engine {
class Object;
}
class CoroutinesManagerOG;

class GameWindowPacer {
public:
    static constexpr std::string_view kToken = "gameWindow";

    static CoroutinesManagerOG* Host();
    // action, seconds of game time from now (at once for 0 or less), while owner lives.
    static void WaitToDo(const engine::Object* owner, std::function<void()> action, float seconds);
    // A computer player's later(seconds, action) bound to the host and owner.
    static AiAgent::Later LaterFor(const engine::Object* owner);
    // Cancels every pending step on the host.
    static void StopAll();
};
