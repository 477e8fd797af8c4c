#pragma once
// The shake of a wrong card: four turns of its rotation tween about z (0 to 12, 12 to -10, -10 to 4 in
// 0.12 s each, 4 to 0 in 0.08 s), 0.02 s apart, then OnEnd; about half a second in all.

#include <functional>

#include "engine/scene/Component.h"

class ZinTweenRot;

class ListItemErrorAni : public engine::Component {
    ENGINE_COMPONENT(ListItemErrorAni)

public:
    static constexpr float kPause = 0.02f;

    engine::Ref<ZinTweenRot> tw;
    std::function<void()> OnEnd;

    // Stops any shake first.
    void Play();
    // Cancels a pending turn, switches the tween off and straightens its object.
    void Stop();
    bool isPlaying() const { return static_cast<bool>(pending_); }

private:
    engine::RoutineHandle pending_;
};
