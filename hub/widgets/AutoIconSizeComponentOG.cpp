/*
 * Sizes an image's rectangle to suit the sprite it shows. Awake completes the references, then
 * SetSprite measures the box and hands both sizes to the virtual FitSize, which picks the scale
 * and gets the capped size from Scaled. A subclass changes the rule by overriding FitSize alone.
 */
#include "hub/widgets/AutoIconSizeComponentOG.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/gui/Image.h"
#include "engine/gui/RectTransform.h"
#include "engine/render/AssetProperty.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered =
    engine::RegisterComponent<AutoIconSizeComponentOG>([](engine::TypeBuilder<AutoIconSizeComponentOG>& type) {
        type.Field("w", &AutoIconSizeComponentOG::w);
        type.Field("h", &AutoIconSizeComponentOG::h);
        type.Field("sp", &AutoIconSizeComponentOG::sp);
        type.Field("selfRtf", &AutoIconSizeComponentOG::selfRtf);
        type.Field("rtfImg", &AutoIconSizeComponentOG::rtfImg);
        type.Field("img", &AutoIconSizeComponentOG::img);
        type.Field("fixedOldSpriteRate", &AutoIconSizeComponentOG::fixedOldSpriteRate);
    });
}  // namespace

void AutoIconSizeComponentOG::Awake() {
    if (!selfRtf) selfRtf = dynamic_cast<engine::RectTransform*>(transform());
    // These two lines complete each other: whichever of img and rtfImg is set leads to the other.
    if (!img && rtfImg) img = rtfImg->gameObject()->GetComponent<engine::Image>();
    if (!rtfImg && img) rtfImg = dynamic_cast<engine::RectTransform*>(img->transform());
}

void AutoIconSizeComponentOG::SetSprite(std::shared_ptr<engine::Sprite> sprite, float originW, float originH) {
    sp = sprite;
    if (engine::Image* image = img.Get()) image->SetSprite(sprite);
    if (!sprite) return;
    engine::Vector2 pic{originW, originH};
    // One zero discards both given sizes, so a given side is never mixed with a native one.
    if (originW == 0.0f || originH == 0.0f) pic = sprite->nativeSize();
    engine::RectTransform* box = selfRtf.Get();
    engine::RectTransform* target = rtfImg.Get();
    if (!box || !target) {
        engine::LogError(engine::Concat(ClassName(), ": no box or image rectangle on \"", gameObject()->name(), "\""));
        return;
    }
    w = box->rect().width;
    h = box->rect().height;
    engine::Vector2 size;
    // On false the rectangle keeps its old size, although the new sprite is already set.
    if (!FitSize(pic, {w, h}, size)) return;
    target->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
    target->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
}

bool AutoIconSizeComponentOG::FitSize(engine::Vector2 pic, engine::Vector2 box, engine::Vector2& out) const {
    // Keeps zero out of the divisions below, and makes k positive for Scaled, which divides by it.
    if (pic.x <= 0.0f || pic.y <= 0.0f || box.x <= 0.0f || box.y <= 0.0f) return false;
    // The larger ratio makes both sides fit: 200x100 in a 100x100 box gives k = 2 and 100x50.
    out = Scaled(pic, std::max(pic.x / box.x, pic.y / box.y));
    return true;
}

engine::Vector2 AutoIconSizeComponentOG::Scaled(engine::Vector2 pic, float k) const {
    const float r = fixedOldSpriteRate;
    // Both sides end up multiplied by the same min(r, 1 / k), so the cap keeps the shape: 10x10
    // with k = 0.1 and r = 2 becomes 20x20, not 100x100.
    return {std::min(pic.x * r, pic.x / k), std::min(pic.y * r, pic.y / k)};
}
