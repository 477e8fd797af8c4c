/*
 * Builds sprites from a texture and a pixel rectangle, correcting bad input where it can. Both
 * Create overloads refuse a null texture and are the way to get a Sprite, so uvRect can use the
 * texture unchecked.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, const Rect& rect, Vector2 pivot,
                                       float pixelsPerUnit, SpriteBorder border) {
    if (!texture) {
        LogError("Sprite: no texture");
        return nullptr;
    }
    const float tw = float(texture->width()), th = float(texture->height());
    Rect clipped = Rect::MinMaxRect(std::clamp(rect.xMin(), 0.0f, tw), std::clamp(rect.yMin(), 0.0f, th),
                                    std::clamp(rect.xMax(), 0.0f, tw), std::clamp(rect.yMax(), 0.0f, th));
    // Both sides go through MinMaxRect, so its rounding is the same on each and only a real clip
    // warns.
    if (!(clipped == Rect::MinMaxRect(rect.xMin(), rect.yMin(), rect.xMax(), rect.yMax())))
        LogWarning(Concat("Sprite: rect ", rect, " reaches outside its ", texture->width(), " x ", texture->height(),
                          " texture, clipped"));
    if (pixelsPerUnit <= 0.0f) {
        LogError(Concat("Sprite: pixelsPerUnit ", pixelsPerUnit, " is not valid, using 100"));
        pixelsPerUnit = 100.0f;
    }
    // The constructor is private, out of reach of make_shared.
    auto sprite = std::shared_ptr<Sprite>(new Sprite());
    sprite->texture_ = std::move(texture);
    sprite->rect_ = clipped;
    sprite->normalizedPivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    // A border cannot be wider than the sprite.
    border.left = std::clamp(border.left, 0.0f, clipped.width);
    // Left is served first and right gets what remains: on a sprite 10 wide, left 8 and right 6
    // become 8 and 2. Bottom and top share the height likewise.
    border.right = std::clamp(border.right, 0.0f, clipped.width - border.left);
    border.bottom = std::clamp(border.bottom, 0.0f, clipped.height);
    border.top = std::clamp(border.top, 0.0f, clipped.height - border.bottom);
    sprite->border_ = border;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) {
    if (!texture) {
        LogError("Sprite: no texture");
        return nullptr;
    }
    Rect whole(0, 0, float(texture->width()), float(texture->height()));
    // The texture is passed by copy, not moved, because its name is read next.
    auto sprite = Create(texture, whole);
    sprite->SetName(texture->name());
    return sprite;
}

// A rect at x 64, 32 wide, in a 256 wide texture gives u 0.25 and width 0.125.
Rect Sprite::uvRect() const {
    const float tw = float(texture_->width()), th = float(texture_->height());
    return {rect_.x / tw, rect_.y / th, rect_.width / tw, rect_.height / th};
}

}  // namespace engine
