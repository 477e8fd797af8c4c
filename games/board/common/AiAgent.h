#pragma once
// The base of the board games' computer players. The window calls Excute when the agent's participant has the
// turn. Waits go through later, which the window binds to its routine host ("gameWindow") and tests replace
// with a recording one, so the model never reads a clock. Agents are owned through std::shared_ptr.

#include <functional>
#include <memory>

#include "engine/base/Event.h"

class TurnGamePlayer;

class AiAgent : public std::enable_shared_from_this<AiAgent> {
public:
    // later(seconds, action): runs action once, seconds of game time from now.
    using Later = std::function<void(float seconds, std::function<void()> action)>;

    virtual ~AiAgent() = default;

    std::weak_ptr<TurnGamePlayer> player;
    // The agent gives up.
    engine::Event<> OnDefeat;
    Later later;

    virtual void Excute() {}
    // Excute, seconds from now.
    void ExcuteLater(float seconds);

protected:
    // Runs action through later; dropped when the agent is gone by then. Without later (a wiring fault) it is
    // logged and runs at once, so a game never stalls on a missing timer.
    void RunLater(float seconds, std::function<void()> action);
};
