/*
 * Shows one sprite catalogue row as a picture. SetData lets the base class store the datum, copies
 * the row into spd, fetches the sprite by its name and scales the image to fit maxSize.
 */
#include "ui/lists/SpriteDataListItem.h"

#include <algorithm>

#include "core/assets/SpriteDataMgr.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered =
    engine::RegisterComponent<SpriteDataListItem, ZinListItem>([](engine::TypeBuilder<SpriteDataListItem>& type) {
        type.Field("img", &SpriteDataListItem::img);
        type.Field("maxSize", &SpriteDataListItem::maxSize);
    });
}  // namespace

void SpriteDataListItem::SetData(const std::any& datum) {
    ZinListItem::SetData(datum);
    const SpriteData* row = std::any_cast<SpriteData>(&data);
    // The pointer form of any_cast yields null on a type mismatch instead of throwing; spd and the
    // picture then stay as they were.
    if (!row) {
        engine::LogError("SpriteDataListItem: the datum is not a sprite catalogue row");
        return;
    }
    spd = *row;
    engine::Image* image = img.Get();
    if (!image) return;
    std::shared_ptr<engine::Sprite> sprite = SpriteDataMgr::inst().GetSprite(spd.name);
    // Set even when null, so that a reused item does not keep its former picture.
    image->SetSprite(sprite);
    if (!sprite) return;
    image->SetNativeSize();
    const engine::Vector2 size = sprite->nativeSize();
    // Guards the divisions below.
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    // The smaller ratio keeps both sides within maxSize. A 200 x 50 sprite in 100 x 100 gives
    // min(0.5, 2) = 0.5, shown as 100 x 25; a 50 x 20 one is enlarged by 2.
    const float scale = std::min(maxSize.x / size.x, maxSize.y / size.y);
    image->transform()->SetLocalScale({scale, scale, 1.0f});
}
