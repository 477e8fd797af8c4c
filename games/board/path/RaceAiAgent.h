#pragma once
// What the ludo and snakes-and-ladders computer players share: the hook by which the window rolls for them and
// the one by which they hand the turn on. DropHooks cuts every hook, so an agent that something still holds
// after its participants were rebuilt reaches nothing.

#include <functional>

#include "games/board/common/AiAgent.h"

class RaceAiAgent : public AiAgent {
public:
    static constexpr float kWaitSeconds = 1;

    std::function<void()> RollDice;
    // The participant cannot act (gone, or finished): the window passes the turn on.
    std::function<void()> ExcuteFail;

    virtual void DropHooks() {
        RollDice = nullptr;
        ExcuteFail = nullptr;
    }

protected:
    // RollDice, kWaitSeconds from now.
    void RollLater();
    void Fail() {
        if (ExcuteFail) ExcuteFail();
    }
};
