#pragma once
// The participants of a snakes-and-ladders game: the race games' participant builder with a SnakeChessAi for
// each computer seat.

#include "games/board/path/RaceTurnDataMgr.h"

class SnakeChessTurnGameDataMgr : public RaceTurnDataMgr {
protected:
    std::shared_ptr<RaceAiAgent> NewAgent(const std::weak_ptr<TurnGamePlayer>& player) override;
    // At the last cell.
    bool IsFinished(const TurnGamePlayer& player) const override;
};
