#pragma once
// The facade's timer service: callbacks after milliseconds or frames, grouped by a caller object (`obj`, any
// address the caller owns). Each caller gets its own LayaTimerUtil on the hidden "Laya_Timer" object, kept
// across scene loads, at its first timer; the callers' timers run in the order the callers first used the
// service. A missing caller schedules and clears nothing.
//
//   Laya::timer()->once(500, this, {this, &Bomb::Blink});

#include <any>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/facade/LayaTimerUtil.h"

class LayaTimer {
public:
    using Action = LayaTimerUtil::Action;
    using Action1 = LayaTimerUtil::Action1;

    // Makes the "Laya_Timer" object.
    LayaTimer();

    void once(int milsec, const void* obj, Action action);
    void once(int milsec, const void* obj, Action1 action, std::any param);
    void loop(int milsec, const void* obj, Action action);
    void frameOnce(int frame, const void* obj, Action action);
    void frameLoop(int frame, const void* obj, Action action);
    // Every timer of that caller; other callers keep theirs.
    void clearAll(const void* obj);

    // The engine's global time scale: it stretches every time-based timer.
    float scale() const;
    void SetScale(float scale);

    // The caller's timers, made at first use; null for a missing caller.
    LayaTimerUtil* util(const void* obj);
    engine::GameObject* timerObject() const { return host_.Get(); }

private:
    engine::GameObject* Host();

    engine::Ref<engine::GameObject> host_;
    std::vector<std::pair<const void*, engine::Ref<LayaTimerUtil>>> cds_;
};
