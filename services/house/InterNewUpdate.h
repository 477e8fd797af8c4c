#pragma once
// The house adverts' per-frame hook, on the scene object "InterpolateNewWrap" that outlives scene loads.

#include <functional>

#include "engine/scene/Component.h"

class InterNewUpdate : public engine::Component {
    ENGINE_COMPONENT(InterNewUpdate)

public:
    std::function<void()> OnUpdate;

    void Update() override {
        if (OnUpdate) OnUpdate();
    }
};
