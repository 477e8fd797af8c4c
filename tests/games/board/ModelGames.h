#pragma once
// Whole ludo and snakes-and-ladders games played on the rules models alone, every seat a computer: the rolls,
// the computer's choice, jumps, stop and again cells and captures as the windows apply them, with no scene.
// Used by the soak tests and the model benchmarks; the random source is seeded by the caller.

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/Random.h"
#include "games/board/ludo/LudoChessAi.h"
#include "games/board/ludo/LudoChessMgr.h"
#include "games/board/ludo/LudoPityRule.h"
#include "games/board/snake/SnakeChessMgr.h"

namespace model_games {

struct Result {
    int rolls = 0;
    std::vector<int> winPlayers;
    bool ended = false;
};

// Seats take turns in seat order; a stop cell makes the seat miss its next turn (and eats an extra roll); a game
// ends when one seat is left on the board or after maxRolls.
class TurnOrder {
public:
    explicit TurnOrder(std::vector<int> seats) : seats_(std::move(seats)), missing_(seats_.size(), false) {}

    int Current() const { return seats_[cur_]; }
    void Miss() { missing_[cur_] = true; }
    // The current seat has just finished: true when that ends the game (one seat or none left on the board);
    // otherwise a finish never rolls again.
    bool Completes(const std::vector<int>& done, bool& again) const {
        again = false;
        return done.size() + 1 >= seats_.size();
    }
    // After a move: the same seat rolls again, unless it has just landed on a stop cell, whose missed turn is
    // that extra roll.
    void EndTurn(bool again, const std::vector<int>& done) {
        if (again && !missing_[cur_]) return;
        if (again) missing_[cur_] = false;
        Next(done);
    }

private:
    void Next(const std::vector<int>& done) {
        for (std::size_t tries = 0; tries <= 2 * seats_.size(); ++tries) {
            cur_ = (cur_ + 1) % seats_.size();
            if (std::find(done.begin(), done.end(), seats_[cur_]) != done.end()) continue;
            if (missing_[cur_]) {
                missing_[cur_] = false;
                continue;
            }
            return;
        }
    }
    std::vector<int> seats_;
    std::vector<bool> missing_;
    std::size_t cur_ = 0;
};

inline std::vector<int> Playing(const std::vector<int>& players) {
    std::vector<int> seats;
    for (int s = 0; s < static_cast<int>(players.size()); ++s)
        if (players[static_cast<std::size_t>(s)] != 0) seats.push_back(s);
    return seats;
}

inline Result PlayLudo(const ChessRoadData& ring, const std::vector<ChessRoadData>& roads,
                       const std::vector<int>& players, int maxRolls) {
    LudoChessMgr mgr;
    LudoPityRule pity;
    pity.Reset(LudoChessMgr::kSeats);
    ChessDataPtr stopped;
    mgr.OnMove.Add([&](const ChessDataPtr& c, const std::vector<int>&) { mgr.CheckJumpOrStop(c->group, c->groupInnerIdx); });
    mgr.OnJump.Add([&](const ChessDataPtr& c, int) { mgr.CheckJumpOrStop(c->group, c->groupInnerIdx); });
    mgr.OnStop.Add([&](const ChessDataPtr& c) { stopped = c; });
    mgr.Init(ring, roads, players, {5});
    mgr.Restart();
    TurnOrder order(Playing(players));
    Result result;
    while (result.rolls < maxRolls) {
        const int seat = order.Current();
        const int diceIdx = pity.Roll(seat, mgr.HasChessOnRoad(seat), ring.maxDice);
        ++result.rolls;
        const int face = diceIdx + 1;
        const ChessDataPtr chosen = LudoChessAi::ChooseChess(mgr, mgr.GetCanMoveChess(seat, face), face);
        bool again = mgr.IsContinueDice(diceIdx);
        if (chosen) {
            stopped = nullptr;
            mgr.Move(seat, chosen->groupInnerIdx, mgr.GetStep(chosen, face));
            if (!stopped) break;  // a move the rules never ended
            const ChessRoadData& road = roads[static_cast<std::size_t>(seat)];
            if (road.IsNeedStop(stopped->pos.y)) order.Miss();
            if (!mgr.IsFinishPoint(seat, stopped->pos.y)) mgr.EatChesses(seat, stopped->groupInnerIdx);
            again = again || road.IsAgainPath(stopped->pos.y);
            if (mgr.GetWinChessCount(seat) >= LudoChessMgr::kChessesPerSeat && order.Completes(mgr.winPlayers, again)) {
                result.ended = true;
                break;
            }
        }
        order.EndTurn(again, mgr.winPlayers);
    }
    result.winPlayers = mgr.winPlayers;
    return result;
}

inline Result PlaySnakes(const ChessRoadData& road, const std::vector<int>& players, int maxRolls) {
    SnakeChessMgr mgr;
    ChessDataPtr stopped;
    mgr.OnMove.Add([&](const ChessDataPtr& c, const std::vector<int>&) { mgr.CheckJumpOrStop(c->group); });
    mgr.OnJump.Add([&](const ChessDataPtr& c, int) { mgr.CheckJumpOrStop(c->group); });
    mgr.OnStop.Add([&](const ChessDataPtr& c) { stopped = c; });
    mgr.Init(road, players, {5});
    mgr.Restart();
    TurnOrder order(Playing(players));
    Result result;
    while (result.rolls < maxRolls) {
        const int seat = order.Current();
        const int diceIdx = engine::Random::Range(0, road.maxDice);
        ++result.rolls;
        stopped = nullptr;
        mgr.Move(seat, diceIdx + 1);
        if (!stopped) break;
        // An overshoot leaves the token where it stands, and the cell under it applies again.
        if (road.IsNeedStop(stopped->pos.y)) order.Miss();
        bool again = mgr.IsContinueDice(diceIdx) || road.IsAgainPath(stopped->pos.y);
        if (mgr.IsFinish(seat) && order.Completes(mgr.winPlayers, again)) {
            result.ended = true;
            break;
        }
        order.EndTurn(again, mgr.winPlayers);
    }
    result.winPlayers = mgr.winPlayers;
    return result;
}

}  // namespace model_games
