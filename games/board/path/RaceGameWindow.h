#pragma once
// A race-board screen over its game's rules model and participant builder (ludo, snakes and ladders): it owns
// both, wires the builder's computer players, the turn manager's game start and the driver (game type Type)
// when built, and starts a game on them at every opening.

#include <vector>

#include "games/board/pacing/GameWindowPacer.h"
#include "games/board/path/RaceBoardWindow.h"
#include "hub/catalogue/OtherGameType.h"

template <typename Rules, typename Turns, OtherGameType Type>
class RaceGameWindow : public RaceBoardWindow {
public:
    Rules chessMgr;
    Turns dataMgr;
    // Result indices that give another roll: the six.
    std::vector<int> continueDiceIdx{5};

    // A new game on the kept rules and participants.
    void Play() {
        chessMgr.Restart();
        turnMgr.StarGame(dataMgr.players, false, TurnGameMgr::RestartType::Order);
        isOver = false;
    }

protected:
    void DoInit() override {
        RaceBoardWindow::DoInit();
        dataMgr.OnRollDiceAI.Add(this, [this](const TurnGamePlayerPtr& p) { RollDice(p); });
        dataMgr.OnExcuteFailAI.Add(this, [this](const TurnGamePlayerPtr&) { turnMgr.ToNextPlayer(); });
        engine::Ref<RaceGameWindow> self(this);
        turnMgr.OnGameStart = [self] {
            if (RaceGameWindow* w = self.Get()) w->OnGameStart();
        };
        driver.Init(this, nullptr, Type, true);
        driver.OnSetLvl = [this](int level) { SetLvl(level); };
    }
    // The turn manager's game start.
    virtual void OnGameStart() = 0;

    TurnGamePlayerPtr& CurPlayer() override { return dataMgr.curPlayer; }
    const std::vector<TurnGamePlayerPtr>& Participants() const override { return dataMgr.players; }
    const std::vector<int>& WinPlayers() const override { return chessMgr.winPlayers; }
    TurnGamePlayerPtr ParticipantOf(int seat) const { return dataMgr.ParticipantOf(seat); }

    // The end of an opening, once board and rules are set: participants for the seats, a new game, the slide in.
    void StartOpening(const ChessPlayerSets& seats) {
        dataMgr.ResetChessMgr(seats, GameWindowPacer::LaterFor(this));
        Play();
        driver.DoShow(0);
    }
};
