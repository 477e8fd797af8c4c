/*
 * Plays tween components that already exist, forward or backward. play walks the list in playing
 * order, sets each tween to its first state, and starts it directly or by a timer whose payload is
 * a TempKV. Both ways lead to excuteTween, where the last tween in playing order also sets the
 * timer that ends the group.
 */
#include "ui/facade/TweenGroupCtrl.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/facade/Laya.h"
#include "ui/facade/TweenGroupTimers.h"

namespace {
const bool kRegistered = engine::RegisterComponent<TweenGroupCtrl>([](auto& type) {
    type.Field("top", &TweenGroupCtrl::top);
    type.Field("isSameTime", &TweenGroupCtrl::isSameTime);
    type.Field("tws", &TweenGroupCtrl::tws);
    type.Field("twSpace", &TweenGroupCtrl::twSpace);
});
}  // namespace

LayaTimer* TweenGroupCtrl::Timer() { return TweenGroupTimers::Timer(kClassName, warned_); }

void TweenGroupCtrl::clearTween(ZinTweenBase* tween) {
    if (tween) tween->Stop(false);
}

void TweenGroupCtrl::play(std::any payload, bool isPlayBack) {
    TweenGroupTimers::Begin(Timer(), top.Get(), this, ot());
    data = std::move(payload);
    if (tws.empty()) {
        EndGroup();
        return;
    }
    int n = static_cast<int>(tws.size());
    // A missing tween is skipped before the sum below, so it adds no time to the chain.
    float chained = 0.0f;  // seconds of the tweens before this one in playing order
    for (int pos = 0; pos < n; ++pos) {
        // Playing order to list index: with three tweens, a backward play visits 2, 1, 0.
        int index = isPlayBack ? n - 1 - pos : pos;
        ZinTweenBase* tween = tws[static_cast<std::size_t>(index)].Get();
        if (!tween) continue;
        clearTween(tween);
        // Done for every tween now, not when its turn comes, so that those still waiting already
        // show their first state.
        excuteStart(tween, isPlayBack);
        if (pos == 0 || isSameTime) {
            excuteTween(tween, pos == n - 1, isPlayBack);
        } else if (LayaTimer* timer = Timer()) {
            // With tweens of 0.5 s and 0.25 s and no delays, the third waits 750 ms when chained;
            // with twSpace 200 it waits 400 ms.
            int wait = twSpace < 0 ? static_cast<int>(chained * 1000.0f) : pos * twSpace;
            timer->once(wait, this, LayaTimer::Action1{this, &TweenGroupCtrl::OnStartTimer},
                        std::any(TempKV{index, isPlayBack}));
        }
        chained += tween->duration + tween->delay;
    }
}

void TweenGroupCtrl::excuteStart(ZinTweenBase* tween, bool isPlayBack) {
    if (isPlayBack) {
        tween->SetToTarget();
    } else {
        tween->ResetToFrom();
    }
}

void TweenGroupCtrl::OnStartTimer(const std::any& param) {
    const TempKV* kv = std::any_cast<TempKV>(&param);
    if (!kv || kv->index < 0 || kv->index >= static_cast<int>(tws.size())) return;
    ZinTweenBase* tween = tws[static_cast<std::size_t>(kv->index)].Get();
    if (!tween) return;
    // Must agree with the playing order in play: backward, the list's first tween is the final
    // one.
    int last = kv->isPlayBack ? 0 : static_cast<int>(tws.size()) - 1;
    excuteTween(tween, kv->index == last, kv->isPlayBack);
}

void TweenGroupCtrl::excuteTween(ZinTweenBase* tween, bool isEnd, bool isPlayBack) {
    // Written for both directions, so a forward play clears the flag left by a backward one.
    tween->isRever = isPlayBack;
    tween->Play();
    if (!isEnd) return;
    if (LayaTimer* timer = Timer())
        timer->once(static_cast<int>((tween->duration + tween->delay) * 1000.0f), ot(),
                    LayaTimer::Action{this, &TweenGroupCtrl::EndGroup});
}

void TweenGroupCtrl::EndGroup() { TweenGroupTimers::End(onTweensEnd, data, top.Get()); }
