#pragma once
// The gifts' one-second tick (on the monotonic clock), on the scene object "GiftMgr" kept across scene loads; on each resume it asks
// the network time again while none has arrived.

#include <cstdint>

#include "engine/scene/Component.h"

class GiftMgr;

class GiftMgrComponent : public engine::Component {
    ENGINE_COMPONENT(GiftMgrComponent)

public:
    // Monotonic milliseconds of the last tick.
    std::int64_t curTime = -1;
    int freshTime = 1;

    void Update() override;
    void OnApplicationPause(bool paused) override;
};
