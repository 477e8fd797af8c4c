#pragma once
// A frame animation over numbered packaged objects: frame i is resources_path followed by i written with at
// least IntPos digits ("07"), shown through the object's sprite renderer; the first missing number is the
// end. Advanced on the fixed step while its game runs. Without a frame 0, or with Fps 0 or less, it shows
// nothing new and never advances.

#include <functional>
#include <memory>
#include <string>

#include "core/timers/GameElement.h"
#include "engine/gui/Image.h"

namespace engine {
class Sprite;
}

class ZinSpriteAnimationResources : public GameElement {
    ENGINE_COMPONENT(ZinSpriteAnimationResources)

public:
    std::function<void()> OnPlayCompeleted;
    std::string resources_path;
    // Kept for layouts; playback always starts at frame 0.
    int StartIndex = 0;
    // Digits of the frame number.
    int IntPos = 2;
    int Fps = 30;
    bool IsPlayOnStart = true;
    bool IsLoop = false;
    engine::Ref<engine::Image> sprite;
    int curIndex = 0;
    float delta = 0.0f;
    bool isPlaying = false;
    float curDelta = 0.0f;
    bool isChange = false;

    void Reset();
    void ResetAndPlay();
    // The resource path of frame i.
    std::string FramePath(int i) const;

    void Start() override;

protected:
    void DoFixedUpdate() override;

private:
    std::shared_ptr<engine::Sprite> LoadFrame(int i) const;
    // False when the frame does not exist.
    bool Show(int i);

    bool hasFrames_ = false;
};
