#include "games/board/path/RaceAiAgent.h"

void RaceAiAgent::RollLater() {
    RunLater(kWaitSeconds, [this] {
        if (RollDice) RollDice();
    });
}
