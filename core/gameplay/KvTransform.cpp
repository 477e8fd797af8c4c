/*
 * Drives a fixed-step animation from start through an optional delay to one finish. Subclasses set
 * up their step in StartLogic and apply it in TranformStep, which ends with CountStep so that the
 * run stops itself.
 */
#include "core/gameplay/KvTransform.h"

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<KvTransform>([](auto& type) {
    type.Field("DelayTime", &KvTransform::DelayTime);
    type.Field("Time", &KvTransform::Time);
});
}  // namespace

void KvTransform::StartTransform() {
    IsEnd = false;
    if (isOpen_) return;
    isOpen_ = true;
    isDelayed = false;
    stepCount = static_cast<int>(Time / kStep);
    if (stepCount == 0) stepCount = 1;
    curTime = 0.0f;
    StartLogic();
    if (OnStart) OnStart(gameObject());
}

void KvTransform::StopTransform() {
    Finish(OnEnd);
}

void KvTransform::BeBreakTransform() {
    Finish(OnBreak);
}

// isOpen_ is cleared before the callback, so the callback may start the animation again.
void KvTransform::Finish(const Callback& callback) {
    IsEnd = true;
    if (!isOpen_) return;
    isOpen_ = false;
    EndLogic();
    if (callback) callback(gameObject());
}

void KvTransform::FixedUpdate() {
    if (!isOpen_) return;
    if (DelayTime > 0.0f && !isDelayed) {
        curTime += kStep;
        // A DelayTime of 0.05 passes at the third step (0.06), and movement begins with the
        // fourth.
        if (curTime > DelayTime) isDelayed = true;
        return;
    }
    TranformStep();
}

void KvTransform::CountStep() {
    --stepCount;
    if (stepCount <= 0) StopTransform();
}
