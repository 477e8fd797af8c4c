#pragma once
// Null-safe helpers on tween components: a null tween or collection does nothing.

#include <vector>

#include "ui/tween/ZinTweenBase.h"

class UtilsTween {
public:
    // A restart with the tween's own duration, end handlers and delay.
    static void PlayTween(ZinTweenBase* tween);
    // Stop() without the end event.
    static void DisabledTween(ZinTweenBase* tween);
    static void DisabledTweens(const std::vector<ZinTweenBase*>& tweens);
    static void DisabledTweens(const std::vector<engine::Ref<ZinTweenBase>>& tweens);
    // Every tween component on the object.
    static void DisabledTweens(engine::GameObject* go);
    // Replaces every end handler with onFinish.
    static void SetTweenFinishEvent(ZinTweenBase* tween, ZinTweenBase::EndAction onFinish);
    // Adds onFinish to the end handlers.
    static void AddTweenFinishEvent(ZinTweenBase* tween, ZinTweenBase::EndAction onFinish);
};
