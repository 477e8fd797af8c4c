#pragma once
// The child lock ("lockscreenwindow") over the party game: it closes only when a finger holds the lock for
// unlockTime seconds of real time (the monotonic clock, whatever the game's time scale), the ring filling as
// it is held. Lifting the finger earlier starts the next hold from 0; a finger that slides off keeps holding
// until it is lifted. The back key does nothing while it shows.

#include "hub/lock/LockScreenWindowAutoProduce.h"

class LockScreenWindow : public LockScreenWindowAutoProduce {
    ENGINE_COMPONENT(LockScreenWindow)

public:
    static LockScreenWindow* inst() { return Window::Inst<LockScreenWindow>(); }

    bool isDown = false;
    float unlockTime = 0.0f;
    // Real seconds at the press.
    float startTime = 0.0f;

    void SetDataAndShow(float seconds);

    void DoPauseKey() override {}
    void FixedUpdate() override;

protected:
    void ReLoad() override;
    void DoInit() override;
    void DoShow() override;

private:
    static float RealSeconds();
    void ShowRing(bool show, float fill);
};
