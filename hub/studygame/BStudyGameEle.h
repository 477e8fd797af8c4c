#pragma once
// Base of the moving elements of the study games (the balloons): DoUpdate each frame and DoFixedUpdate each
// fixed step, with the step's time, while isStop is false.

#include "engine/scene/Component.h"

class BStudyGameEle : public engine::Component {
    ENGINE_COMPONENT(BStudyGameEle)

public:
    bool isStop = false;

    void Update() override;
    void FixedUpdate() override;

protected:
    virtual void DoUpdate(float deltaTime) {}
    virtual void DoFixedUpdate(float fixedDeltaTime) {}
};
