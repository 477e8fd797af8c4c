/*
 * Keeps the facade's services in one singleton state; mathUtil is a plain member and works without
 * Init.
 */
#include "ui/facade/Laya.h"

#include <memory>

#include "core/entry/SingerObject.h"
#include "ui/facade/LayaSample.h"

namespace {
// Lives like the app's other singletons (tests drop it between cases).
struct LayaState : SingerObject<LayaState> {
    std::unique_ptr<LayaTimer> timer;
    std::unique_ptr<LayaTween> tween;
    MathUtil mathUtil;
};
}  // namespace

// Calling it again destroys the previous timer and tween services, so pointers from timer() or
// Tween() must not be kept across it.
void Laya::Init() {
    LayaState& state = LayaState::inst();
    state.timer = std::make_unique<LayaTimer>();
    LayaSample::Init();
    state.tween = std::make_unique<LayaTween>();
}

LayaTimer* Laya::timer() { return LayaState::inst().timer.get(); }
LayaTween* Laya::Tween() { return LayaState::inst().tween.get(); }
MathUtil& Laya::mathUtil() { return LayaState::inst().mathUtil; }
