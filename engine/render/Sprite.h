#pragma once
// A rectangle of a texture drawn as a picture: its pivot, its 9-slice border and how many of its pixels make
// one world unit. Sprites are shared assets: hold them by shared_ptr.

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/resources/Asset.h"

namespace engine {

class Texture;

// Pixels kept unscaled at each edge when the sprite is drawn sliced.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    bool IsZero() const { return left == 0.0f && bottom == 0.0f && right == 0.0f && top == 0.0f; }
};

class Sprite : public Asset {
public:
    static constexpr std::string_view kAssetType = "Sprite";

    // rect: pixels of the texture (origin bottom-left), clipped to the texture; pivot: normalised in the rect.
    // Null (logged) without a texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, const Rect& rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                          SpriteBorder border = {});
    // The whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // In texture pixels.
    const Rect& rect() const { return rect_; }
    const Rect& textureRect() const { return rect_; }
    // In pixels from the rect's bottom-left corner.
    Vector2 pivot() const { return {normalizedPivot_.x * rect_.width, normalizedPivot_.y * rect_.height}; }
    Vector2 normalizedPivot() const { return normalizedPivot_; }
    const SpriteBorder& border() const { return border_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // The rect in texture coordinates (0..1, v up).
    Rect uvRect() const;
    // The rect's size in pixels: the size an image takes when set to the sprite's native size.
    Vector2 nativeSize() const { return rect_.size(); }
    // The size in world units (pixels / pixelsPerUnit).
    Vector2 worldSize() const { return rect_.size() / pixelsPerUnit_; }

private:
    Sprite() = default;

    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 normalizedPivot_{0.5f, 0.5f};
    SpriteBorder border_;
    float pixelsPerUnit_ = 100.0f;
};

}  // namespace engine
