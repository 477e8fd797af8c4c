#pragma once
// The tapping hand, one per process, on the guide layer (above every window, below message boxes): a tap
// scales it 2 -> 0.9 in 1 s and 0.9 -> 1 in 0.3 s while it fades in from 0.5 to 1 in 0.6 s, then hides it.
// A tap plays once; its owner repeats it.

#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"

class ZinClickFinger : public engine::Component {
    ENGINE_COMPONENT(ZinClickFinger)

public:
    static constexpr const char* Path = "UnForceGuide/finger";
    static constexpr engine::Vector3 StartScale{2.0f, 2.0f, 2.0f};
    static constexpr engine::Vector3 MiddleScale{0.9f, 0.9f, 0.9f};
    static constexpr engine::Vector3 EndScale{1.0f, 1.0f, 1.0f};
    static constexpr float FirstScaleTime = 1.0f;
    static constexpr float SecondScaleTime = 0.3f;
    static constexpr float StartAlpha = 0.5f;
    static constexpr float EndAlpha = 1.0f;
    static constexpr float AlphaTime = 0.6f;

    // The hand, made at first use (and again after it was destroyed); null without its resource (logged).
    static ZinClickFinger* inst();

    // A tap at a world position, or at a scene object's world position.
    void Show(engine::Vector3 worldPos);
    void Show(engine::GameObject* target);
    void Hide();
};
