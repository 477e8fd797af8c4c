#pragma once
// Fits a picture inside its box keeping the picture's shape (contain): with (W, H) the picture's size (the
// given size, or the sprite's own when either is 0), (w, h) the box read at each call and r the cap
// fixedOldSpriteRate, k = max(W / w, H / h) and the image becomes (min(W r, W / k), min(H r, H / k)). The
// sprite is always set first; a missing sprite clears the image and keeps its size.

#include <memory>

#include "engine/base/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

class AutoIconSizeComponentOG : public engine::Component {
    ENGINE_COMPONENT(AutoIconSizeComponentOG)

public:
    // The box last read.
    float w = 0.0f;
    float h = 0.0f;
    std::shared_ptr<engine::Sprite> sp;
    // The box (its own rectangle when unset).
    engine::Ref<engine::RectTransform> selfRtf;
    // The image's rectangle (img's when unset).
    engine::Ref<engine::RectTransform> rtfImg;
    engine::Ref<engine::Image> img;
    // How many times its own size a picture may grow.
    float fixedOldSpriteRate = 100.0f;

    void SetSprite(std::shared_ptr<engine::Sprite> sprite, float originW = 0.0f, float originH = 0.0f);
    const std::shared_ptr<engine::Sprite>& GetSprite() const { return sp; }

    void Awake() override;

protected:
    // The image size for a picture of size pic in a box of size box; nothing for a degenerate size.
    virtual bool FitSize(engine::Vector2 pic, engine::Vector2 box, engine::Vector2& out) const;
    // Fitted to k (a scale of the picture), capped by fixedOldSpriteRate.
    engine::Vector2 Scaled(engine::Vector2 pic, float k) const;
};
