#pragma once
// Shows a sprite in the element's rectangle:
//   Simple  one quad (bottom-left, top-left, top-right, bottom-right), optionally keeping the sprite's aspect
//   Sliced  nine quads: the border keeps its size, the middle stretches (fillCenter draws the middle)
//   Tiled   the sprite repeated at its size (the border kept as in Sliced)
//   Filled  a part of the sprite by fillAmount: Horizontal and Vertical cut it from an edge; Radial90, 180
//           and 360 sweep about a corner, an edge's middle or the centre, clockwise or not, in quarters
// Without a sprite it draws its colour. Sprite pixels map to local units through the canvas's reference
// pixels per unit (100) and the sprite's own.

#include <memory>

#include "engine/gui/MaskableGraphic.h"

namespace engine {

class Sprite;

class Image : public MaskableGraphic {
    ENGINE_COMPONENT(Image)

public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin values, by method.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    const std::shared_ptr<Sprite>& overrideSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite);
    Type type() const { return type_; }
    void SetType(Type type);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve);
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float multiplier);
    // Hits need at least this alpha in the sprite's pixel; 0 (the default) takes every hit in the rectangle.
    float alphaHitTestMinimumThreshold = 0.0f;

    const Texture* mainTexture() const override;
    // Sprite pixels per local unit.
    float pixelsPerUnit() const;
    bool hasBorder() const;
    // The rectangle's size becomes the sprite's size; anchors collapse to their minimum.
    void SetNativeSize() override;
    bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    void GenerateSimple(VertexHelper& vh, bool preserveAspect) const;
    void GenerateSliced(VertexHelper& vh) const;
    void GenerateTiled(VertexHelper& vh) const;
    void GenerateFilled(VertexHelper& vh) const;
    Rect DrawingRect(bool preserveAspect) const;

    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> overrideSprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    float pixelsPerUnitMultiplier_ = 1.0f;
};

}  // namespace engine
