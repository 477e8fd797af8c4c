#pragma once
// The participants of a ludo game (the race games' participant builder) and, beside its roll and give-up
// events, the one by which a computer player hands on the candidates it chose from.

#include <vector>

#include "engine/base/Event.h"
#include "games/board/common/ChessData.h"
#include "games/board/path/RaceTurnDataMgr.h"

class LudoChessTurnGameDataMgr : public RaceTurnDataMgr {
public:
    engine::Event<const TurnGamePlayerPtr&, const std::vector<ChessDataPtr>&> OnExcuteSelectChess;

protected:
    // A LudoChessAi.
    std::shared_ptr<RaceAiAgent> NewAgent(const std::weak_ptr<TurnGamePlayer>& player) override;
    // All four pieces home.
    bool IsFinished(const TurnGamePlayer& player) const override;
};
