/*
 * Fails when the participant is gone or finished, rolls later in the Turn state, and does nothing
 * in other states.
 */
#include "games/board/snake/SnakeChessAi.h"

#include <memory>

#include "games/board/common/TurnGamePlayer.h"
#include "games/board/snake/SnakeChessMgr.h"

void SnakeChessAi::Excute() {
    std::shared_ptr<TurnGamePlayer> p = player.lock();
    if (!p || SnakeChessMgr::IsFinish(*p)) {
        Fail();
        return;
    }
    if (p->state == SnakeChessMgr::StateOf(SnakeChessMgr::PlayerState::Turn)) RollLater();
}
