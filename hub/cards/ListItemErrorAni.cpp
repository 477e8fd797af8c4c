/*
 * Shakes an object by running a table of turns in a coroutine. Play cancels the former shake, then
 * starts each turn and waits for it to finish before the next. pending_ holds the running routine
 * and so also answers isPlaying. Stop does not raise OnEnd.
 */
#include "hub/cards/ListItemErrorAni.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Routine.h"
#include "ui/tween/ZinTweenRot.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ListItemErrorAni>(
    [](engine::TypeBuilder<ListItemErrorAni>& type) { type.Field("tw", &ListItemErrorAni::tw); });

struct Stage {
    float from;
    float to;
    float seconds;
};
// Each turn starts at the angle where the one before ended, and the last ends at 0, so the object
// never jumps and finishes upright.
constexpr Stage kStages[] = {{0, 12, 0.12f}, {12, -10, 0.12f}, {-10, 4, 0.12f}, {4, 0, 0.08f}};
}  // namespace

void ListItemErrorAni::Play() {
    Stop();
    ZinTweenRot* rot = tw.Get();
    // Nothing can turn here, yet OnEnd still comes, so a caller that waits for it can go on.
    if (!rot || !gameObject()->activeInHierarchy()) {
        if (OnEnd) OnEnd();
        return;
    }
    engine::Ref<ZinTweenRot> tween(rot);
    pending_ = StartRoutine([this, tween]() -> engine::Routine {
        for (std::size_t i = 0; i < std::size(kStages); ++i) {
            if (i > 0) co_await engine::WaitSeconds{kPause};
            ZinTweenRot* t = tween.Get();
            if (!t) break;
            const engine::Vector3 angles = t->transform()->localEulerAngles();
            t->SetEnabled(true);
            t->RotateTo({angles.x, angles.y, kStages[i].from}, {angles.x, angles.y, kStages[i].to}, kStages[i].seconds);
            co_await engine::WaitUntil{[tween] { return !tween || !tween->isPlaying(); }};
        }
        // Cleared before the callback, so an OnEnd that calls Play or Stop does not cancel the
        // routine it is running in.
        pending_ = {};
        if (OnEnd) OnEnd();
    });
}

void ListItemErrorAni::Stop() {
    if (pending_) StopRoutine(pending_);
    pending_ = {};
    if (ZinTweenRot* rot = tw.Get()) {
        rot->Stop(false);
        rot->SetEnabled(false);
        rot->transform()->SetLocalEulerAngles({0, 0, 0});
    }
}
