/*
 * Routes each timer call to the LayaTimerUtil of its caller, found or made by util on one
 * persistent host object. Callers are told apart by address alone, and the address is never
 * dereferenced.
 */
#include "ui/facade/LayaTimer.h"

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

LayaTimer::LayaTimer() { Host(); }

engine::GameObject* LayaTimer::Host() {
    // The constructor and util both come through here, so a destroyed host is replaced at the next
    // use.
    if (engine::GameObject* live = host_.Get()) return live;
    // Gone with a cleared scene (or never made): the callers' timers went with it.
    cds_.clear();
    engine::GameObject* go = engine::GameObject::Create("Laya_Timer");
    if (!go) return nullptr;
    engine::DontDestroyOnLoad(go);
    host_ = go;
    return go;
}

LayaTimerUtil* LayaTimer::util(const void* obj) {
    if (!obj) return nullptr;
    // Must come before the search: Host empties cds_ when the old object is gone, so what is found
    // below belongs to the live host.
    engine::GameObject* host = Host();
    if (!host) return nullptr;
    for (auto& [caller, timers] : cds_) {
        if (caller != obj) continue;
        // The caller's entry outlived its component; the new one goes into the same slot, so no
        // second entry for that address appears.
        if (!timers) timers = host->AddComponent<LayaTimerUtil>();
        return timers.Get();
    }
    LayaTimerUtil* timers = host->AddComponent<LayaTimerUtil>();
    cds_.emplace_back(obj, timers);
    return timers;
}

void LayaTimer::once(int milsec, const void* obj, Action action) {
    if (auto* u = util(obj)) u->once(milsec, std::move(action));
}
void LayaTimer::once(int milsec, const void* obj, Action1 action, std::any param) {
    if (auto* u = util(obj)) u->once(milsec, std::move(action), std::move(param));
}
void LayaTimer::loop(int milsec, const void* obj, Action action) {
    if (auto* u = util(obj)) u->loop(milsec, std::move(action));
}
void LayaTimer::frameOnce(int frame, const void* obj, Action action) {
    if (auto* u = util(obj)) u->onceFrame(frame, std::move(action));
}
void LayaTimer::frameLoop(int frame, const void* obj, Action action) {
    if (auto* u = util(obj)) u->loopFrame(frame, std::move(action));
}

// Searches directly and not through util, so clearing an unknown caller makes no component. The
// emptied component stays for the caller's next timer.
void LayaTimer::clearAll(const void* obj) {
    if (!obj) return;
    for (auto& [caller, timers] : cds_)
        if (caller == obj && timers) timers->clear();
}

float LayaTimer::scale() const { return engine::Time::timeScale(); }
// At a scale of 0.5 a 500 ms timer takes about a second, while frame timers still count one per
// frame.
void LayaTimer::SetScale(float scale) { engine::Time::SetTimeScale(scale); }
