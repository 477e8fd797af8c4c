#pragma once
// An on-screen joystick: a scroll view whose content (the knob) is held inside a circle of half the knob's
// width plus overSize, reporting the knob's direction on each drag step.

#include <functional>

#include "engine/base/Vector2.h"
#include "engine/gui/ScrollRect.h"

class ZinJoy : public engine::ScrollRect {
    ENGINE_COMPONENT(ZinJoy)

public:
    // The unit vector of the knob's position; zero at the centre.
    std::function<void(engine::Vector2)> onDrag;
    float _mRadius = 0.0f;
    float Dis = 0.0f;
    int overSize = 20;

    void Start() override;
    void OnDrag(engine::PointerEventData& eventData) override;
};
