#pragma once
// One tic-tac-toe computer player: waitTime after Excute it places its mark on a uniformly drawn empty cell,
// whatever its level. The wait goes through the injected later (the window binds the "gameWindow" host); a
// player that is destroyed, or gone, never places its pending mark. Owned through std::shared_ptr.

#include <memory>
#include <vector>

#include "games/board/common/AiAgent.h"
#include "games/board/sharp/CubeChessZone.h"
#include "games/board/sharp/SharpChessGameController.h"

class SharpAI : public std::enable_shared_from_this<SharpAI> {
public:
    enum class HardType { Easy = 0, Normal = 1, Hard = 2 };

    struct V2Int {
        int x = 0;
        int y = 0;
    };

    float waitTime = 1;
    // Carried; the way of play does not depend on it.
    HardType hard = HardType::Easy;
    std::shared_ptr<CubeChessZone> zone;
    AiAgent::Later cmgr;
    std::shared_ptr<SharpChessGameController> ctrl;
    // Scratch list of the empty cells.
    std::vector<V2Int> cs;
    // The mark value it places.
    int group = 0;

    void Init(HardType h, std::shared_ptr<CubeChessZone> z, std::shared_ptr<SharpChessGameController> c, int g,
              AiAgent::Later later);
    // Starts the pending move (replacing one still pending); nothing without a board.
    void Excute();
    // Drops the pending move.
    void Destroy() {
        ++ticket_;
        pending_ = false;
    }
    bool HasPendingMove() const { return pending_; }

private:
    void Place();

    int ticket_ = 0;
    bool pending_ = false;
};
