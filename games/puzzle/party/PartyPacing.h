#pragma once
// The party game's timed steps run on the shared routine host of the token "gameWindow", in game time, tied
// to the window that asked (dropped once it was destroyed).

#include <functional>
#include <string_view>

namespace engine {
class Object;
}

class PartyPacing {
public:
    static constexpr std::string_view kToken = "gameWindow";

    static void WaitToDo(const engine::Object* owner, std::function<void()> action, float seconds);
    static void StopAll();
};
