/*
 * Drives a list of scene objects through a start state and then a tween. play clears the timers of
 * the last run, prepares every live object at once, and starts the first directly; the others
 * start directly too with isSameTime, else from delayed timers. StartAt is where timers, chained
 * tween ends and direct starts meet before excuteTween, which a derived kind overrides.
 */
#include "ui/facade/TweenGroupBase.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "ui/facade/Laya.h"
#include "ui/facade/TweenGroupTimers.h"
#include "ui/tween/UtilsTween.h"

namespace {
const bool kRegistered = engine::RegisterComponent<TweenGroupBase>([](auto& type) {
    type.Field("top", &TweenGroupBase::top);
    type.Field("isSameTime", &TweenGroupBase::isSameTime);
    type.Field("delayOne", &TweenGroupBase::delayOne);
    type.Field("twTime", &TweenGroupBase::twTime);
    type.Field("twSpace", &TweenGroupBase::twSpace);
    type.Field("tws", &TweenGroupBase::tws);
});
}  // namespace

LayaTimer* TweenGroupBase::Timer() { return TweenGroupTimers::Timer(kClassName, warned_); }

void TweenGroupBase::addTweenObj(engine::GameObject* obj) {
    if (std::find(tws.begin(), tws.end(), engine::Ref<engine::GameObject>(obj)) == tws.end()) tws.emplace_back(obj);
}

void TweenGroupBase::clearTween(engine::GameObject* obj) { UtilsTween::DisabledTweens(obj); }

void TweenGroupBase::play(std::any payload) {
    TweenGroupTimers::Begin(Timer(), top.Get(), this, ot());
    data = std::move(payload);
    // An empty list still completes: onTweensEnd runs and top is hidden again before play returns.
    if (tws.empty()) {
        EndGroup();
        return;
    }
    for (std::size_t i = 0; i < tws.size(); ++i) {
        engine::GameObject* obj = tws[i].Get();
        if (!obj) continue;
        clearTween(obj);
        excuteStart(obj);
        if (i == 0 || isSameTime) {
            StartAt(static_cast<int>(i));
        } else if (LayaTimer* timer = Timer()) {
            // The payload is the index before the one to start, and OnSpaceTimer adds the 1 back.
            // With twSpace 200, object 3 is scheduled at 600 ms with payload 2.
            timer->once(static_cast<int>(i) * twSpace, this, LayaTimer::Action1{this, &TweenGroupBase::OnSpaceTimer},
                        std::any(static_cast<int>(i) - 1));
        }
    }
}

void TweenGroupBase::OnSpaceTimer(const std::any& param) {
    if (const int* before = std::any_cast<int>(&param)) StartAt(*before + 1);
}

void TweenGroupBase::StartAt(int ind) {
    // tws can change between scheduling and firing, so the index and the object are checked again
    // here.
    if (ind < 0 || ind >= static_cast<int>(tws.size())) return;
    engine::GameObject* obj = tws[static_cast<std::size_t>(ind)].Get();
    if (!obj) return;
    excuteTween(obj, ind == static_cast<int>(tws.size()) - 1, ind);
}

void TweenGroupBase::StartAfter(int ind) {
    if (ind + 1 < static_cast<int>(tws.size())) StartAt(ind + 1);
}

void TweenGroupBase::EndGroup() { TweenGroupTimers::End(onTweensEnd, data, top.Get()); }
