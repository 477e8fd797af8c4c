/*
 * Joins the turn manager and the board to the events of ChessGame. State changes before the base
 * call, so listeners find the new turn or mark in place.
 */
#include "games/board/sharp/SharpChessGame.h"

#include "engine/base/Log.h"
#include "games/board/sharp/CubeChessControl.h"

void SharpChessGame::Init() {
    turnMrg = std::make_shared<SimpleTurnManager>();
    turnMrg->Init(2, startType);
    zone = std::make_shared<CubeChessZone>(kSide, kSide);
}

void SharpChessGame::Replay() {
    turnMrg->Replay();
    zone->Reset();
    ChessGame::Replay();
}

void SharpChessGame::Do(const ChessControl& move) {
    auto* cube = dynamic_cast<const CubeChessControl*>(&move);
    if (!cube) {
        engine::LogError("SharpChessGame: a move that is not a grid move; ignored");
        return;
    }
    zone->SetTypeByPos(cube->type, cube->x, cube->y, false);
    ChessGame::Do(move);
}

void SharpChessGame::NextTurn() {
    turnMrg->NextTurn();
    ChessGame::NextTurn();
}

int SharpChessGame::GetCurrentGroup() const {
    // Turns a player into a mark: if player 2 began, player 2 places 1 and player 1 places 2.
    if (turnMrg->startPlayer == 1) return turnMrg->CurrentPlayer;
    return turnMrg->CurrentPlayer == 1 ? 2 : 1;
}
