#pragma once
// A popped balloon's burst: tinted with the balloon's colour, it grows and fades; OnBombEnd when the fade ends.

#include <functional>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}  // namespace engine

class ZinTweenAlpha;
class ZinTweenScale;

class BalloonBomb : public engine::Component {
    ENGINE_COMPONENT(BalloonBomb)

public:
    engine::Ref<ZinTweenAlpha> tc;
    engine::Ref<ZinTweenScale> ts;
    engine::Ref<engine::Image> img;
    std::function<void()> OnBombEnd;

    void Play(engine::Color color);
    // Hidden, tweens stopped.
    void Hide();
};
