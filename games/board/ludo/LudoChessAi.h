#pragma once
// The ludo computer player. When its participant must roll it rolls 1 s later; when the window has stored the
// candidates of its roll it hands them on 1 s later, and the window moves the piece ChooseChess picks. Waits go
// through the injected later of AiAgent.

#include <functional>
#include <vector>

#include "games/board/common/ChessData.h"
#include "games/board/path/RaceAiAgent.h"

class LudoChessMgr;

class LudoChessAi : public RaceAiAgent {
public:
    std::function<void(const std::vector<ChessDataPtr>&)> ExcuteSelectChess;
    // The candidates of the current roll, set by the window.
    std::vector<ChessDataPtr> chessDatas;

    void Excute() override;
    void DropHooks() override {
        RaceAiAgent::DropHooks();
        ExcuteSelectChess = nullptr;
    }

    // The piece to move with the face: the one furthest on that lands exactly on the final cell, else on a
    // releasing face a piece from the base, else the one furthest on. Captures are not weighed. None for no
    // candidates.
    static ChessDataPtr ChooseChess(const LudoChessMgr& mgr, std::vector<ChessDataPtr> candidates, int face);
};
