/*
 * Keeps one shared ticker that sums fixed steps and raises its event each time the sum reaches
 * freshTime_.
 */
#include "core/timers/GlobeTimer.h"

#include "core/timers/TimerStep.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace {
const bool kRegistered = engine::RegisterComponent<GlobeTimer>();

engine::Ref<GlobeTimer>& Instance() {
    static engine::Ref<GlobeTimer> instance;
    return instance;
}
}  // namespace

GlobeTimer* GlobeTimer::inst() {
    if (GlobeTimer* live = Instance().Get()) return live;
    engine::GameObject* go = engine::GameObject::Create("GlobeTimer");
    if (!go) {
        engine::LogError("GlobeTimer: no active scene to hold the timer");
        return nullptr;
    }
    GlobeTimer* timer = go->AddComponent<GlobeTimer>();
    Instance() = timer;
    return timer;
}

void GlobeTimer::FixedUpdate() {
    curTime_ += TimerStep::Length();
    // With steps of 0.03 s the sum passes 1 at step 34 (1.02), and the 0.02 left over is not
    // carried into the next period.
    if (curTime_ < static_cast<float>(freshTime_) - TimerStep::kEpsilon) return;
    curTime_ = 0;
    onOneSecondEvent_();
}
