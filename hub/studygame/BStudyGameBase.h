#pragma once
// A small base for turn-based study games: a series of turnMax turns with a score. Init runs the one-time
// set-up once; Play starts a series; ToNextTurn moves on and, past the last turn, ends the series. While
// isPlaying the game gets DoUpdate each frame with the frame time. Hooks in slot order: DoInit, DoAwake,
// Play, Exit, DoNextTurn, DoTurnToMax, DoUpdate.

#include <functional>

#include "engine/scene/Component.h"

class BStudyGameBase : public engine::Component {
    ENGINE_COMPONENT(BStudyGameBase)

public:
    int turnMax = 0;
    int turn = 0;
    int score = 0;
    bool isPlaying = false;
    // The one-time set-up has run.
    bool isInit = false;
    std::function<void()> OnTurnNext;
    std::function<void()> OnOver;

    // DoInit, once.
    void Init();
    // turn 0, score 0, playing.
    virtual void Play();
    void Continue() { isPlaying = true; }
    // Every drop target fillable again, and all of them forgotten.
    virtual void Exit();
    // turn + 1; past turnMax DoTurnToMax, else DoNextTurn.
    void ToNextTurn();
    void AddScore(int n) { score += n; }

    void Awake() override { DoAwake(); }
    void Update() override;

protected:
    virtual void DoInit() {}
    virtual void DoAwake() {}
    // Raises OnTurnNext.
    virtual void DoNextTurn();
    // Raises OnOver.
    virtual void DoTurnToMax();
    virtual void DoUpdate(float deltaTime) {}
};
