/*
 * Builds one entry per seat and gives each computer entry an agent whose hooks raise this
 * manager's events. Unselected seats stay in the list as null, so a seat number indexes players
 * directly.
 */
#include "games/board/path/RaceTurnDataMgr.h"

void RaceTurnDataMgr::ResetChessMgr(const ChessPlayerSets& seats, const AiAgent::Later& later) {
    DropAgents();
    players.clear();
    curPlayer = nullptr;
    for (int i = 0; i < static_cast<int>(seats.size()); ++i) {
        TurnGamePlayerPtr p = TurnGamePlayer::FromSeat(seats[static_cast<std::size_t>(i)], i);
        if (p && p->isComputer) {
            // The hooks hold the participant weakly because it owns the agent that stores them; a
            // shared pointer there would keep both alive.
            std::weak_ptr<TurnGamePlayer> weak = p;
            std::shared_ptr<RaceAiAgent> ai = NewAgent(weak);
            ai->player = p;
            ai->later = later;
            ai->RollDice = [this, weak] {
                if (auto alive = weak.lock()) OnRollDiceAI.Invoke(alive);
            };
            // Unlike the roll, this is raised with a null pointer once the participant is gone, so
            // a handler must not dereference it unchecked.
            ai->ExcuteFail = [this, weak] { OnExcuteFailAI.Invoke(weak.lock()); };
            p->aiagent = std::move(ai);
        }
        players.push_back(std::move(p));
    }
}

bool RaceTurnDataMgr::IsCanCtrl(int i) const {
    const TurnGamePlayerPtr p = ParticipantOf(i);
    return p && !IsFinished(*p);
}

TurnGamePlayerPtr RaceTurnDataMgr::ParticipantOf(int seat) const {
    if (seat < 0 || static_cast<std::size_t>(seat) >= players.size()) return nullptr;
    return players[static_cast<std::size_t>(seat)];
}

void RaceTurnDataMgr::DropAgents() {
    for (const auto& p : players)
        if (auto ai = p ? std::dynamic_pointer_cast<RaceAiAgent>(p->aiagent) : nullptr) ai->DropHooks();
}
