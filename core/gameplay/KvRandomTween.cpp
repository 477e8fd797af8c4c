/*
 * Plays a tween at random intervals: each fixed step adds to a timer, and when the interval is up
 * a percentage roll decides whether to play.
 */
#include "core/gameplay/KvRandomTween.h"

#include "engine/base/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace {
const bool kRegistered = engine::RegisterComponent<KvRandomTween>([](auto& type) {
    type.Field("tweener", &KvRandomTween::tweener);
    type.Field("tweenCd", &KvRandomTween::tweenCd);
    type.Field("tweenPercent", &KvRandomTween::tweenPercent);
    type.Field("isBegineTween", &KvRandomTween::isBegineTween);
});
}  // namespace

void KvRandomTween::PickInterval() {
    twTime = engine::Random::Range(tweenCd.x, tweenCd.y);
}

void KvRandomTween::Play() {
    if (TweenPlayable* t = tweener.Get()) t->PlayFromStart();
}

void KvRandomTween::Start() {
    PickInterval();
    if (isBegineTween) Play();
}

void KvRandomTween::tween() {
    PickInterval();
    Play();
}

void KvRandomTween::FixedUpdate() {
    curTime += engine::Time::fixedDeltaTime();
    if (curTime < twTime) return;
    curTime = 0.0f;
    int r = engine::Random::Range(0, 100);
    // With tweenPercent 30 a roll of 30 plays and 31 does not. A failed roll waits the same
    // interval again; a new one is picked only on playing.
    if (tweenPercent >= r) tween();
}
