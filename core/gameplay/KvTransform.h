#pragma once
// Fixed-step transform animations: move by an offset, move and scale, turn to given angles. Time runs in
// steps of exactly 0.02 s, one per engine fixed step whatever the engine's step length, so an animation of
// Time seconds takes Time / 0.02 steps (at least one) after an optional delay.
//
//   auto* move = go->GetComponent<KvTransformPosition>();
//   move->Distance = home - go->transform()->position();
//   move->OnEnd = [](engine::GameObject*) { ... };
//   move->StartTransform();

#include <functional>

#include "engine/scene/Component.h"

class KvTransform : public engine::Component {
    ENGINE_COMPONENT(KvTransform)

public:
    static constexpr float kStep = 0.02f;
    using Callback = std::function<void(engine::GameObject* go)>;

    // Seconds to wait after the start before the first step.
    float DelayTime = 0.0f;
    // Length in seconds.
    float Time = 0.5f;
    Callback OnStart;
    // When it ends by itself or is stopped.
    Callback OnEnd;
    // When it is broken off.
    Callback OnBreak;
    // The last start was followed by a stop or a break.
    bool IsEnd = false;
    // Steps still to run.
    int stepCount = 0;
    // Delay counted so far.
    float curTime = 0.0f;
    bool isDelayed = false;

    bool IsOpen() const { return isOpen_; }

    // A running animation is not restarted (only IsEnd is cleared).
    void StartTransform();
    // Nothing is invoked when it was not running.
    void StopTransform();
    void BeBreakTransform();

    void FixedUpdate() override;

protected:
    virtual void TranformStep() {}
    virtual void StartLogic() {}
    virtual void EndLogic() {}
    // Counts the step just applied and stops after the last.
    void CountStep();

private:
    void Finish(const Callback& callback);

    bool isOpen_ = false;
};
