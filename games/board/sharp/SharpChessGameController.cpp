/*
 * Carries a move through the rule, the game and the judgement of its result, with the rule sharing
 * the game's board.
 */
#include "games/board/sharp/SharpChessGameController.h"

#include <utility>

#include "engine/base/Log.h"

void SharpChessGameController::Init(std::shared_ptr<SharpChessGame> g) {
    game = std::move(g);
    rule = std::make_shared<SharpChessRule>();
    if (game) rule->AttachZone(game->zone);
    cc = {};
}

void SharpChessGameController::Do(int x, int y, int type) {
    if (!game || !rule) {
        engine::LogError("SharpChessGameController: Do before Init");
        return;
    }
    cc.x = x;
    cc.y = y;
    cc.type = type;
    if (!rule->CheckCanDo(cc)) return;
    game->Do(cc);
    // Judged before the full-board test, so a ninth mark that completes a line wins.
    if (rule->CheckIsWin(cc)) {
        game->Over(game->GetCurPlayer());
    } else if (game->zone->HasCanDoPos()) {
        game->NextTurn();
    } else {
        game->Over(-1);
    }
}
