#pragma once
// The snakes-and-ladders computer player: when its participant's turn begins it rolls 1 s later; finished or
// without a participant it hands the turn on. Waits go through the injected later of AiAgent.

#include <functional>

#include "games/board/common/AiAgent.h"

class SnakeChessAi : public AiAgent {
public:
    static constexpr float kWaitSeconds = 1;

    std::function<void()> RollDice;
    std::function<void()> ExcuteFail;

    void Excute() override;

private:
    void Fail();
};
