/*
 * Creates the computer players, tells each which mark to place, and starts the one whose turn it
 * is. Init has to come before SetPlayers, because Make copies the board, controller and wait into
 * each new player.
 */
#include "games/board/sharp/SharpAIMgr.h"

#include <utility>

void SharpAIMgr::Init(AiAgent::Later later, std::shared_ptr<SharpChessGame> g,
                      std::shared_ptr<SharpChessGameController> c) {
    cmgr = std::move(later);
    game = std::move(g);
    ctrl = std::move(c);
}

void SharpAIMgr::SetPlayers(int isAI1, int isAI2, HardType /*hard*/) {
    Drop();
    ai1 = Make(isAI1, 1);
    ai2 = Make(isAI2, 2);
}

void SharpAIMgr::ResetGroup(int startPlayer) {
    // If player 2 begins, ai1 places mark 2 and ai2 mark 1.
    const bool firstBegins = startPlayer == 1;
    if (ai1) ai1->group = firstBegins ? 1 : 2;
    if (ai2) ai2->group = firstBegins ? 2 : 1;
}

std::shared_ptr<SharpAI> SharpAIMgr::IsAITurn() const {
    if (!game) return nullptr;
    return game->GetCurPlayer() == 1 ? ai1 : ai2;
}

bool SharpAIMgr::Excute() {
    std::shared_ptr<SharpAI> ai = IsAITurn();
    if (!ai) return false;
    ai->Excute();
    return true;
}

std::shared_ptr<SharpAI> SharpAIMgr::Make(int robotIdx, int group) const {
    if (robotIdx < 0) return nullptr;
    auto ai = std::make_shared<SharpAI>();
    const HardType level = robotIdx == 2 ? HardType::Normal : robotIdx == 3 ? HardType::Hard : HardType::Easy;
    ai->Init(level, game ? game->zone : nullptr, ctrl, group, cmgr);
    return ai;
}

void SharpAIMgr::Drop() {
    // Cancelled before release, as a caller of IsAITurn may still share the player.
    if (ai1) ai1->Destroy();
    if (ai2) ai2->Destroy();
    ai1.reset();
    ai2.reset();
}
