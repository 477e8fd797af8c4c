#pragma once
// A frame animation over an array of sprites on a UI image, advanced on the fixed step while its game runs
// (or when it belongs to no game). Without frames, or with Fps 0 or less, it shows nothing new and never
// advances.

#include <functional>
#include <memory>
#include <vector>

#include "core/timers/GameElement.h"
#include "engine/gui/Image.h"

namespace engine {
class Sprite;
}

class ZinSpriteAnimation : public GameElement {
    ENGINE_COMPONENT(ZinSpriteAnimation)

public:
    // At each wrap of a looping animation and at the end of one that does not loop.
    std::function<void()> OnPlayCompeleted;
    std::vector<std::shared_ptr<engine::Sprite>> sps;
    int Fps = 30;
    bool IsPlayOnStart = true;
    bool IsLoop = false;
    // The own image (got or added) when not set.
    engine::Ref<engine::Image> sprite;
    int curIndex = 0;
    float delta = 0.0f;
    bool isPlaying = false;
    float curDelta = 0.0f;
    bool isChange = false;
    int length = 0;

    // Back to frame 0 without playing.
    void Reset();
    void ResetAndPlay();

    void Start() override;

protected:
    void DoFixedUpdate() override;

private:
    void Show(int index);
};
