#pragma once
// Plays a tween again now and then: after a random interval in [tweenCd.x, tweenCd.y] seconds it draws a
// whole number r in 0..99 and plays when tweenPercent >= r (so 50 plays 51 times in 100, 0 once in 100).

#include "core/gameplay/TweenPlayable.h"
#include "engine/base/Vector2.h"
#include "engine/scene/Ref.h"

class KvRandomTween : public engine::Component {
    ENGINE_COMPONENT(KvRandomTween)

public:
    engine::Ref<TweenPlayable> tweener;
    engine::Vector2 tweenCd{1.0f, 1.0f};
    int tweenPercent = 50;
    // Play once when created.
    bool isBegineTween = false;
    float curTime = 0.0f;
    // The current interval.
    float twTime = 0.0f;

    // A new interval, and the tween played now.
    void tween();

    void Start() override;
    void FixedUpdate() override;

private:
    void PickInterval();
    void Play();
};
