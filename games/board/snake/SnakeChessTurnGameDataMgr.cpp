/*
 * Supplies the snakes-and-ladders agent and judges a participant finished by its state, not by its
 * token's position.
 */
#include "games/board/snake/SnakeChessTurnGameDataMgr.h"

#include "games/board/snake/SnakeChessAi.h"
#include "games/board/snake/SnakeChessMgr.h"

std::shared_ptr<RaceAiAgent> SnakeChessTurnGameDataMgr::NewAgent(const std::weak_ptr<TurnGamePlayer>&) {
    return std::make_shared<SnakeChessAi>();
}

bool SnakeChessTurnGameDataMgr::IsFinished(const TurnGamePlayer& player) const {
    return SnakeChessMgr::IsFinish(player);
}
