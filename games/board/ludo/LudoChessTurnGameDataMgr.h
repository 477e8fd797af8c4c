#pragma once
// The participants of a ludo game, one entry per seat of the seat list (none for a seat not selected), and the
// events by which their computer players act. The window sets the handlers once and rebuilds the participants
// at every opening.

#include <vector>

#include "engine/base/Event.h"
#include "games/board/common/AiAgent.h"
#include "games/board/common/ChessData.h"
#include "hub/records/ChessPlayerSet.h"
#include "games/board/common/TurnGamePlayer.h"

class LudoChessTurnGameDataMgr {
public:
    LudoChessTurnGameDataMgr() = default;
    LudoChessTurnGameDataMgr(const LudoChessTurnGameDataMgr&) = delete;
    LudoChessTurnGameDataMgr& operator=(const LudoChessTurnGameDataMgr&) = delete;
    ~LudoChessTurnGameDataMgr() { DropAgents(); }

    std::vector<TurnGamePlayerPtr> players;
    TurnGamePlayerPtr curPlayer;

    engine::Event<const TurnGamePlayerPtr&> OnRollDiceAI;
    engine::Event<const TurnGamePlayerPtr&> OnExcuteFailAI;
    engine::Event<const TurnGamePlayerPtr&, const std::vector<ChessDataPtr>&> OnExcuteSelectChess;

    // New participants for the seats: index and side = the seat's place in the list, the seat record in extObj,
    // a LudoChessAi waiting through later for a computer seat.
    void ResetChessMgr(const ChessPlayerSets& seats, const AiAgent::Later& later);
    // Entry i exists and has not brought all its pieces home.
    bool IsCanCtrl(int i) const;
    void SetCurPlayer(const TurnGamePlayerPtr& player) { curPlayer = player; }

private:
    // Agents of participants something else may still hold stop reaching this manager.
    void DropAgents();
};
