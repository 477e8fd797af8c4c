/*
 * Supplies two ludo hooks: the agent built for a computer player and the test for a finished one.
 */
#include "games/board/ludo/LudoChessTurnGameDataMgr.h"

#include "games/board/ludo/LudoChessAi.h"
#include "games/board/ludo/LudoChessMgr.h"

std::shared_ptr<RaceAiAgent> LudoChessTurnGameDataMgr::NewAgent(const std::weak_ptr<TurnGamePlayer>& player) {
    auto ai = std::make_shared<LudoChessAi>();
    // The player is held weakly, so a choice made after it is gone raises no event.
    ai->ExcuteSelectChess = [this, player](const std::vector<ChessDataPtr>& candidates) {
        if (auto alive = player.lock()) OnExcuteSelectChess.Invoke(alive, candidates);
    };
    return ai;
}

bool LudoChessTurnGameDataMgr::IsFinished(const TurnGamePlayer& player) const {
    return LudoChessMgr::IsFinish(player);
}
