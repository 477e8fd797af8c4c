#pragma once
// A global once-a-second ticker: fixed steps summed to a second raise OnOneSecondEvent (the remainder is
// dropped). Lives on its own scene object "GlobeTimer", created on first use of inst().

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

class GlobeTimer : public engine::Component {
    ENGINE_COMPONENT(GlobeTimer)

public:
    // The live instance, created when there is none; null (logged) without an active scene.
    static GlobeTimer* inst();

    // Listeners are added and removed by their owners (Add/Remove on the event).
    engine::Event<>& OnOneSecondEvent() { return onOneSecondEvent_; }

    void FixedUpdate() override;

private:
    float curTime_ = 0;
    int freshTime_ = 1;
    engine::Event<> onOneSecondEvent_;
};
