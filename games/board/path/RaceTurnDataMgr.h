#pragma once
// What the ludo and snakes-and-ladders participant builders share: one participant a seat of the seat list
// (none for a seat not selected), the current one, and the events by which their computer players roll or
// give up. The game makes its own agent and says when a participant is finished. The window sets the handlers
// once and rebuilds the participants at every opening.

#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "games/board/common/AiAgent.h"
#include "games/board/common/TurnGamePlayer.h"
#include "games/board/path/RaceAiAgent.h"
#include "hub/records/ChessPlayerSet.h"

class RaceTurnDataMgr {
public:
    RaceTurnDataMgr() = default;
    RaceTurnDataMgr(const RaceTurnDataMgr&) = delete;
    RaceTurnDataMgr& operator=(const RaceTurnDataMgr&) = delete;
    virtual ~RaceTurnDataMgr() { DropAgents(); }

    std::vector<TurnGamePlayerPtr> players;
    TurnGamePlayerPtr curPlayer;

    engine::Event<const TurnGamePlayerPtr&> OnRollDiceAI;
    engine::Event<const TurnGamePlayerPtr&> OnExcuteFailAI;

    // New participants for the seats: index and side = the seat's place in the list, the seat record in extObj,
    // the game's agent waiting through later for a computer seat.
    void ResetChessMgr(const ChessPlayerSets& seats, const AiAgent::Later& later);
    // Entry i exists and has not finished.
    bool IsCanCtrl(int i) const;
    void SetCurPlayer(const TurnGamePlayerPtr& player) { curPlayer = player; }
    // Entry seat, or none.
    TurnGamePlayerPtr ParticipantOf(int seat) const;

protected:
    // The game's computer player for a participant, with its own hooks set; the shared ones are set after.
    virtual std::shared_ptr<RaceAiAgent> NewAgent(const std::weak_ptr<TurnGamePlayer>& player) = 0;
    virtual bool IsFinished(const TurnGamePlayer& player) const = 0;

private:
    // Agents of participants something else may still hold stop reaching this manager.
    void DropAgents();
};
