/*
 * Translates the facade's tween calls, in milliseconds and with plain end callbacks, into the
 * static starters of the ZinTween components, which take seconds and an EndAction. It keeps no
 * state of its own.
 */
#include "ui/facade/LayaTween.h"

#include "ui/tween/UtilsTween.h"
#include "ui/tween/ZinTweenNumber.h"
#include "ui/tween/ZinTweenPos.h"
#include "ui/tween/ZinTweenRot.h"
#include "ui/tween/ZinTweenScale.h"

namespace {
// Converts before dividing, so 250 ms gives 0.25 s and not the 0 of an integer division.
float Seconds(int milSecond) { return static_cast<float>(milSecond) / 1000.0f; }

ZinTweenBase::EndAction Wrap(LayaTween::OnEnd onEnd) {
    // An empty callback stays an empty EndAction; wrapped, it would throw when the tween ended.
    if (!onEnd) return {};
    return [onEnd = std::move(onEnd)](ZinTweenBase*) { onEnd(); };
}
}  // namespace

void LayaTween::to(engine::GameObject* go, engine::Vector3 target, int milSecond, Ease easeType, OnEnd onEnd,
                   int delay, Space spaceType) {
    ZinTweenPos::To(go, target, Seconds(milSecond), Wrap(std::move(onEnd)), Seconds(delay), spaceType, easeType);
}

void LayaTween::rotate(engine::GameObject* go, engine::Vector3 target, int milSecond, Ease easeType, OnEnd onEnd,
                       int delay, Space spaceType) {
    ZinTweenRot::RotateTo(go, target, Seconds(milSecond), Wrap(std::move(onEnd)), Seconds(delay), spaceType,
                          easeType);
}

void LayaTween::scale(engine::GameObject* go, engine::Vector3 target, int milSecond, Ease easeType, OnEnd onEnd,
                      int delay) {
    ZinTweenScale::Scale(go, target, Seconds(milSecond), Wrap(std::move(onEnd)), Seconds(delay), easeType);
}

// Has no start value to pass on; the overload below hands over an explicit from. A number has no
// space, so Local merely fills the parameter.
void LayaTween::to(engine::GameObject* go, float target, int milSecond, Ease easeType, OnEnd onEnd, int delay) {
    ZinTweenNumber::To(go, target, Seconds(milSecond), Wrap(std::move(onEnd)), Seconds(delay), Space::Local,
                       easeType);
}

void LayaTween::to(engine::GameObject* go, float from, float target, int milSecond, Ease easeType, OnEnd onEnd,
                   int delay) {
    ZinTweenNumber::To(go, from, target, Seconds(milSecond), Wrap(std::move(onEnd)), Seconds(delay), Space::Local,
                       easeType);
}

// Started tweens are not recorded here, so they can only be ended through their object, all
// together.
void LayaTween::clearAll(engine::GameObject* go) { UtilsTween::DisabledTweens(go); }
