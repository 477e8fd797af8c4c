#pragma once
// The two participants of animal chess (seat 1 and seat 2 of the set-up list) and their sides, which the first
// flip of each game gives: the flipper takes the flipped piece's side. In a game against the computer seat 2
// is the computer; its moves, resignation and waits are wired through the three handlers below, which the
// window sets before SetPlayType.

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "games/board/animalchess/DouShouQiCtrl.h"
#include "games/board/animalchess/DouShouQiMgr.h"
#include "games/board/common/AiAgent.h"
#include "games/board/common/TurnGamePlayer.h"

class DouShouQiTurnGameDataMgr {
public:
    // Net is never started.
    enum class PlayType { PeopleComputer = 0, Peoples = 1, Net = 2 };

    std::vector<TurnGamePlayerPtr> players;
    // Whose turn it is; the window sets it at every turn.
    TurnGamePlayerPtr curPlayer;
    // (player1, group1, player2, group2) when the sides are given.
    engine::Event<const TurnGamePlayerPtr&, int, const TurnGamePlayerPtr&, int> OnSetPlayerGroup;
    // Copied into the computer player by SetPlayType: later changes reach only the next one.
    std::function<void()> OnDefeatAi;
    std::function<void(const DouShouQiCtrl&)> OnGetNextCtrlAi;
    AiAgent::Later laterAi;

    // Two new participants without sides; with PeopleComputer the second one is a computer on chessDataMgr.
    void SetPlayType(PlayType playType, const std::shared_ptr<DouShouQiMgr>& chessDataMgr);
    // Clears both sides for the next game (the computer's follows).
    void ReSet();
    void SetCurPlayer(const TurnGamePlayerPtr& player) { curPlayer = player; }
    // The first flip: when the current participant has no side yet, it takes group and the other one the
    // other side; true then. Otherwise nothing changes.
    bool CheckIsHasGroupAndSet(int group);
    // Sides of a face-up deal: participant 0 takes g.
    void SetGroupByShowCard(int g);

private:
    void MakePlayers();
    TurnGamePlayerPtr OtherThan(const TurnGamePlayerPtr& player) const;
};
