#pragma once
// The computer players of a tic-tac-toe window: one for each seat a computer plays, each placing the mark of its
// player for the current game.

#include <memory>

#include "games/board/common/AiAgent.h"
#include "games/board/sharp/SharpAI.h"
#include "games/board/sharp/SharpChessGame.h"
#include "games/board/sharp/SharpChessGameController.h"

class SharpAIMgr {
public:
    using HardType = SharpAI::HardType;

    SharpAIMgr() = default;
    SharpAIMgr(const SharpAIMgr&) = delete;
    SharpAIMgr& operator=(const SharpAIMgr&) = delete;
    ~SharpAIMgr() { Drop(); }

    std::shared_ptr<SharpAI> ai1;
    std::shared_ptr<SharpAI> ai2;
    AiAgent::Later cmgr;
    std::shared_ptr<SharpChessGame> game;
    std::shared_ptr<SharpChessGameController> ctrl;

    void Init(AiAgent::Later later, std::shared_ptr<SharpChessGame> g, std::shared_ptr<SharpChessGameController> c);
    // Drops both computer players (and their pending moves), then makes one for each player whose robot level is
    // 0 or more (-1 for a person): level 2 plays Normal, 3 Hard, any other Easy. The third value is not used.
    void SetPlayers(int isAI1, int isAI2, HardType hard);
    // The beginner's computer player places mark 1, the other one mark 2.
    void ResetGroup(int startPlayer);
    // The computer player of the current player, or none.
    std::shared_ptr<SharpAI> IsAITurn() const;
    // Runs the current player's computer player; false for a person's turn.
    bool Excute();

private:
    std::shared_ptr<SharpAI> Make(int robotIdx, int group) const;
    void Drop();
};
