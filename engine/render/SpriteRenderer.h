#pragma once
// Draws a sprite in the world at its transform, seen through the cameras, sorted among the other drawables
// by sorting layer and order. The sprite's pivot sits at the transform's position; its size is its rect in
// pixels divided by its pixels per unit.
//
// Under a canvas it draws where the canvas draws: under a screen-overlay canvas with the overlays, by its own
// sorting layer and order (ties in hierarchy order, so after its canvas at the same order), in the units of
// its transform (reference units in the UI); under a camera canvas through that canvas's camera.

#include <memory>

#include "engine/base/Color.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

class Material;

class SpriteRenderer : public Component, public Drawable {
    ENGINE_COMPONENT(SpriteRenderer)

public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Color color() const { return color_; }
    void SetColor(Color color);
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip);
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip);
    int sortingOrder() const override { return sortingOrder_; }
    void SetSortingOrder(int order);
    int sortingLayer() const override { return sortingLayer_; }
    void SetSortingLayer(int layer);
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material);

    // The sprite's corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 corners[4]) const;

    void OnEnable() override;
    void OnDisable() override;

    bool overlay() const override;
    bool DrawnBy(const Camera& camera) const override;
    Transform* drawTransform() const override { return transform(); }
    void Draw(Renderer& renderer, const Camera* camera) override;

private:
    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Material> material_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    int sortingOrder_ = 0;
    int sortingLayer_ = 0;
};

}  // namespace engine
