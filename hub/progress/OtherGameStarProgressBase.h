#pragma once
// What both star progress bars share: a slider (0 to 1) that a number tween drives, a flying star moved by
// a position tween, an optional blocker `top` shown while an animation runs, and OnTweenEnd when the
// slider's animation has finished.

#include <functional>
#include <string>

#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class Slider;
}
class ZinTweenNumber;
class ZinTweenPos;

class OtherGameStarProgressBase : public engine::Component {
    ENGINE_COMPONENT(OtherGameStarProgressBase)

public:
    // The flying star waits this long before it moves.
    static constexpr float kFlyDelay = 0.5f;

    std::function<void()> OnTweenEnd;
    engine::Ref<engine::Slider> starSlider;
    engine::Ref<ZinTweenNumber> sliderTW;
    engine::Ref<ZinTweenPos> starTw;
    float curValue = 0.0f;
    engine::Ref<engine::GameObject> top;
    // The flying star (starTw's object), remembered when created.
    engine::Ref<engine::Transform> starTwTf;
    std::string rightSoundPath = "se/right";

    void ShowTop(bool flag);
    // Stops the flying star and the slider without their end callbacks.
    void StopAllTw();

    void Awake() override;

protected:
    // The slider, its tween and the flying star at val at once; the flying star and `top` hidden.
    void SetSliderValue(float val);
    // The slider tween from its current number to val; at its end `top` hides and OnTweenEnd runs.
    void TweenSliderTo(float val);
    // Shows the flying star at a world position and, after kFlyDelay, moves it (the tween's own duration) to
    // a world position; onArrive runs when it is there.
    void Fly(engine::Vector3 fromWorld, engine::Vector3 toWorld, std::function<void()> onArrive);
    void HideFlyingStar();
    // The world position of the flying star's own local origin.
    engine::Vector3 FlyingStarOrigin();
    static void PlaySound(const std::string& path);
};
