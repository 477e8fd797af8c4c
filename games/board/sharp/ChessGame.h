#pragma once
// The base of a turn-based grid game: its flags and the events its window follows. The base versions only keep
// the flags and raise the events; a game overrides what it needs. Each event holds the window's one handler.

#include "engine/base/Event.h"
#include "games/board/sharp/ChessControl.h"

class ChessGame {
public:
    ChessGame() { Init(); }
    virtual ~ChessGame() = default;

    bool IsStop = false;
    bool IsOver = false;

    engine::Event<> OnPlay;
    engine::Event<> OnStop;
    // The winning player, -1 for a draw.
    engine::Event<int> OnOver;
    engine::Event<> OnContinue;
    engine::Event<> OnNextTurn;
    engine::Event<const ChessControl&> OnDo;

    virtual void Init() {}
    virtual void Replay();
    virtual void Do(const ChessControl& move) { OnDo.Invoke(move); }
    virtual void Stop() { IsStop = true; }
    virtual int GetPrevPlayer() const { return 0; }
    virtual int GetCurPlayer() const { return 0; }
    virtual int GetNextPlayer() const { return 0; }
    virtual void NextTurn() { OnNextTurn.Invoke(); }
    virtual void Continue() { IsStop = false; }
    virtual void Over(int player);
};
