#pragma once
// A countdown stepped by the engine's fixed step while its game is playing. Stopped until StartCutDown;
// at the end of a period it restarts from the full period (isLoop) or stops at 0, then raises OnTimeEnd.

#include "core/timers/GameElement.h"

class CutDown : public GameElement {
    ENGINE_COMPONENT(CutDown)

public:
    engine::Event<CutDown*> OnTimeEnd;
    // The period in seconds.
    float second = 0;
    // Seconds remaining.
    float curSecond = 0;
    bool isLoop = false;

    void StartCutDown(float seconds, bool loop);
    // Pauses, keeping the remaining time.
    void Stop() { isStop_ = true; }
    void Continue() { isStop_ = false; }
    // The countdown's own pause (not the game's status, which isStop() reads).
    bool isCountStopped() const { return isStop_; }

protected:
    void DoFixedUpdate() override;
    // Called on each running step before the step is subtracted (the bar redraws here).
    virtual void DoTimeChange() {}

    bool isStop_ = true;
};
