#pragma once
// Fireworks: its children are the fireworks, each animating by itself when shown. While playing, one child
// every `space` seconds is restarted (hidden and shown again) at a random point of the component's
// rectangle, in child order, the first on the frame after Play.

#include <vector>

#include "engine/scene/Component.h"

class FireFlowerEffOG : public engine::Component {
    ENGINE_COMPONENT(FireFlowerEffOG)

public:
    float space = 1.5f;
    bool isInit = false;
    std::vector<engine::Ref<engine::GameObject>> effs;
    bool isPlaying = false;
    float curTime = 0.0f;
    int curIndex = 0;
    float widthHalf = 0.0f;
    float heightHalf = 0.0f;

    void Play();
    // Starts no more fireworks; with rightNow the running ones hide at once, else they finish by themselves.
    void Stop(bool rightNow);

    void Update() override;

private:
    void Init();

    bool warned_ = false;
};
