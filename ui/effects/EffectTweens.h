#pragma once
// How the effects chain their tweens: an end handler owned by the effect component, so a tween left on an
// object never calls into an effect that was destroyed before it.

#include <functional>

#include "engine/scene/Component.h"
#include "ui/tween/ZinTweenBase.h"

class EffectTweens {
public:
    // Replaces the tween's end handlers with fn (none when fn is empty), skipped once owner is gone.
    static void SetEnd(ZinTweenBase* tween, const engine::Component* owner, std::function<void()> fn) {
        if (!tween) return;
        tween->OnEnd.Clear();
        if (fn) tween->OnEnd.Add(owner, [fn = std::move(fn)](ZinTweenBase*) { fn(); });
    }
    // Plays with the tween's own duration and delay.
    static void PlayOwn(ZinTweenBase* tween) {
        if (tween) tween->Play();
    }
};
