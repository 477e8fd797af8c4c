#pragma once
// The participants of a snakes-and-ladders game, one entry per seat of the seat list (none for a seat not
// selected), and the events by which their computer players act.

#include <vector>

#include "engine/base/Event.h"
#include "games/board/common/AiAgent.h"
#include "hub/records/ChessPlayerSet.h"
#include "games/board/common/TurnGamePlayer.h"

class SnakeChessTurnGameDataMgr {
public:
    SnakeChessTurnGameDataMgr() = default;
    SnakeChessTurnGameDataMgr(const SnakeChessTurnGameDataMgr&) = delete;
    SnakeChessTurnGameDataMgr& operator=(const SnakeChessTurnGameDataMgr&) = delete;
    ~SnakeChessTurnGameDataMgr() { DropAgents(); }

    std::vector<TurnGamePlayerPtr> players;
    TurnGamePlayerPtr curPlayer;

    engine::Event<const TurnGamePlayerPtr&> OnRollDiceAI;
    engine::Event<const TurnGamePlayerPtr&> OnExcuteFailAI;

    // New participants for the seats: index and side = the seat's place in the list, the seat record in extObj,
    // a SnakeChessAi waiting through later for a computer seat.
    void ResetChessMgr(const ChessPlayerSets& seats, const AiAgent::Later& later);
    void SetCurPlayer(const TurnGamePlayerPtr& player) { curPlayer = player; }
    // Entry idx exists and has not finished.
    bool IsCanCtrl(int idx) const;

private:
    // Agents of participants something else may still hold stop reaching this manager.
    void DropAgents();
};
