#pragma once
// The sliding hand, one per process, on the guide layer: a slide shows it at the start, scales it 2 -> 1 in
// 0.6 s, moves it to the end in 0.8 s and hides it. A new slide stops a running one and starts afresh.

#include <functional>

#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"
#include "ui/tween/ZinTweenPos.h"
#include "ui/tween/ZinTweenScale.h"

class ZinDragFinger : public engine::Component {
    ENGINE_COMPONENT(ZinDragFinger)

public:
    static constexpr const char* Path = "UnForceGuide/finger";
    static constexpr engine::Vector3 StartScale{2.0f, 2.0f, 2.0f};
    static constexpr engine::Vector3 EndScale{1.0f, 1.0f, 1.0f};
    static constexpr float ScaleTime = 0.6f;
    static constexpr float MoveTime = 0.8f;

    // Taken at the first slide.
    engine::Ref<ZinTweenPos> tween;
    engine::Ref<ZinTweenScale> scaleTw;

    // The hand, made at first use (and again after it was destroyed); null without its resource (logged).
    static ZinDragFinger* inst();

    // From one scene object to another (a missing one counts as the origin; both are read again when the
    // move begins), or between two world positions.
    void Play(engine::GameObject* start, engine::GameObject* end);
    void Play(engine::Vector3 start, engine::Vector3 end);
    void Hide();

private:
    void Begin(engine::Vector3 start);
    void MoveAfterScale(std::function<engine::Vector3()> from, std::function<engine::Vector3()> to);
};
