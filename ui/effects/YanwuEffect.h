#pragma once
// Smoke: while playing, a puff at once and then one every instanceSpace seconds for `duration` seconds, at
// random points within +-wH, +-hH. A puff grows from minScale over tweenDelay, then shrinks back over
// tweenDuration while it fades out, turning all the while, and returns to its pool. The component hides
// once the last puff has had time to finish (tweenDelay + tweenDuration + duration after the play).

#include <memory>

#include "core/pools/SimplePool.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/Component.h"

class YanwuEffect : public engine::Component {
    ENGINE_COMPONENT(YanwuEffect)

public:
    engine::Ref<engine::GameObject> src;
    float duration = 2.0f;
    float instanceSpace = 0.1f;
    // Degrees a second.
    float rotSpeed = -100.0f;
    engine::Vector2 scaleStart{2.0f, 3.0f};
    engine::Vector3 minScale{0.0f, 0.0f, 0.0f};
    float tweenDelay = 0.3f;
    float tweenDuration = 1.0f;
    float rotDelay = 0.0f;
    std::unique_ptr<SimplePool> pool;
    bool isPlay = false;
    float curTime = 0.0f;
    float instanceTime = 0.0f;
    float endTime = 0.0f;
    float effDurationTrue = 0.0f;
    engine::Ref<engine::RectTransform> rtf;
    // Half extents of the spawn area; half the rectangle's size when 0 at creation.
    float wH = 0.0f;
    float hH = 0.0f;

    void Play();
    // Makes no more puffs and hides the component with its puffs.
    void Stop();
    void clearEffs();
    void ResetWH(int w, int h);

    void Awake() override;
    void Update() override;

private:
    void MakePuff();
    void SetUp(const SimplePool::Item& item);

    bool warned_ = false;
};
