#pragma once
// Tic-tac-toe: two players on a 3 x 3 board. A cell holds 0 (empty), 1 (the mark of the player who began the
// current game) or 2 (the other player's mark); the mark value minus 1 is also the skin entry that draws it.

#include <memory>

#include "games/board/sharp/ChessGame.h"
#include "games/board/sharp/CubeChessZone.h"
#include "games/board/sharp/SimpleTurnManager.h"

class SharpChessGame : public ChessGame {
public:
    static constexpr int kSide = 3;
    // The start rule of every game created afterwards.
    static inline SimpleTurnManager::StartType startType = SimpleTurnManager::StartType::Sort;

    SharpChessGame() { Init(); }

    std::shared_ptr<SimpleTurnManager> turnMrg;
    std::shared_ptr<CubeChessZone> zone;

    // A new turn manager of two players with startType and an empty board.
    void Init() override;
    // The beginner is chosen, the board cleared, then OnPlay.
    void Replay() override;
    // Writes the move's mark (never over another) and raises OnDo.
    void Do(const ChessControl& move) override;
    int GetPrevPlayer() const override { return turnMrg->PrevPlayer; }
    int GetCurPlayer() const override { return turnMrg->CurrentPlayer; }
    int GetNextPlayer() const override { return turnMrg->NextPlayer(); }
    void NextTurn() override;

    // The mark value the current player places.
    int GetCurrentGroup() const;
};
