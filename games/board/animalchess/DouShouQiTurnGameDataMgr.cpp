/*
 * Creates the two participants and gives them opposite sides, 0 and 1, with -1 standing for no
 * side yet. SetPlayType replaces both and, against the computer, fits an agent to the second one
 * and subscribes it to that participant's side changes. CheckIsHasGroupAndSet then works only once
 * a current participant has been set.
 */
#include "games/board/animalchess/DouShouQiTurnGameDataMgr.h"

#include "engine/base/Log.h"
#include "games/board/animalchess/DouShouQiAI.h"

void DouShouQiTurnGameDataMgr::MakePlayers() {
    players.clear();
    for (int i = 0; i < 2; ++i) {
        auto p = std::make_shared<TurnGamePlayer>();
        p->index = i;
        players.push_back(std::move(p));
    }
}

void DouShouQiTurnGameDataMgr::SetPlayType(PlayType playType, const std::shared_ptr<DouShouQiMgr>& chessDataMgr) {
    MakePlayers();
    if (playType == PlayType::PeopleComputer) {
        const TurnGamePlayerPtr& computer = players[1];
        auto ai = std::make_shared<DouShouQiAI>();
        ai->mgr = chessDataMgr;
        ai->player = computer;
        ai->SetGroup(-1);
        ai->OnDefeat = OnDefeatAi;
        ai->OnGetNextCtrl = OnGetNextCtrlAi;
        ai->later = laterAi;
        computer->isComputer = true;
        computer->aiagent = ai;
        // Weak, so the handler stored in the participant does not itself keep the agent alive;
        // once the agent is gone, the call does nothing.
        std::weak_ptr<DouShouQiAI> agent = ai;
        computer->OnSetGroup.Add([agent](int g) {
            if (auto a = agent.lock()) a->SetGroup(g);
        });
    }
    // The previous current participant belonged to the replaced list.
    curPlayer = nullptr;
}

void DouShouQiTurnGameDataMgr::ReSet() {
    if (players.size() < 2) MakePlayers();
    players[1]->SetGroup(-1);
    players[0]->SetGroup(-1);
}

bool DouShouQiTurnGameDataMgr::CheckIsHasGroupAndSet(int group) {
    if (!curPlayer || curPlayer->group() != -1) return false;
    TurnGamePlayerPtr other = OtherThan(curPlayer);
    curPlayer->SetGroup(group);
    if (other) {
        // With sides 0 and 1, 1 - group is the opposite one: 0 gives 1 and 1 gives 0.
        other->SetGroup(1 - group);
    } else {
        engine::LogError("DouShouQiTurnGameDataMgr: the current participant has no opponent");
    }
    // Raised after the sides are set, so listeners can read them from the participants; other is
    // null when no opponent was found.
    OnSetPlayerGroup.Invoke(curPlayer, group, other, 1 - group);
    return true;
}

void DouShouQiTurnGameDataMgr::SetGroupByShowCard(int g) {
    if (players.size() < 2) return;
    players[0]->SetGroup(g);
    players[1]->SetGroup(1 - g);
    OnSetPlayerGroup.Invoke(players[0], g, players[1], 1 - g);
}

TurnGamePlayerPtr DouShouQiTurnGameDataMgr::OtherThan(const TurnGamePlayerPtr& player) const {
    for (const auto& p : players)
        if (p && p != player) return p;
    return nullptr;
}
