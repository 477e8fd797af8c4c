#pragma once
// The snakes-and-ladders computer player: when its participant's turn begins it rolls 1 s later; finished or
// without a participant it hands the turn on. Waits go through the injected later of AiAgent.

#include "games/board/path/RaceAiAgent.h"

class SnakeChessAi : public RaceAiAgent {
public:
    void Excute() override;
};
