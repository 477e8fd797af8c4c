/*
 * Shared plumbing that lets both group families find the timer service, open a play and close it.
 */
#include "ui/facade/TweenGroupTimers.h"

#include <string>

#include "engine/base/Log.h"
#include "ui/facade/Laya.h"

LayaTimer* TweenGroupTimers::Timer(std::string_view group, bool& warned) {
    LayaTimer* timer = Laya::timer();
    if (!timer && !warned) engine::LogError(std::string(group) + ": Laya::Init has not run");
    // Latched after the test above, so the first failure is logged and later ones are silent.
    warned = warned || !timer;
    return timer;
}

void TweenGroupTimers::Begin(LayaTimer* timer, engine::GameObject* top, const void* group, const void* endKey) {
    if (top) top->SetActive(true);
    // top is already shown by now, even without a timer service.
    if (!timer) return;
    timer->clearAll(group);
    timer->clearAll(endKey);
}

void TweenGroupTimers::End(const OnEnd& onTweensEnd, const std::any& data, engine::GameObject* top) {
    // The handler runs while top is still active.
    if (onTweensEnd) onTweensEnd(data);
    if (top) top->SetActive(false);
}
