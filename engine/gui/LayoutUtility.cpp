/*
 * Gathers the minimum, preferred and flexible size of one object along one axis. GetSizes walks
 * the components once and offers each reported value to three Pick accumulators, one per size.
 * Components that implement ILayoutElement answer for themselves at their own priority, while
 * plain images and texts are measured by helpers that offer at priority 0. What the accumulators
 * hold at the end becomes the result.
 */
#include "engine/gui/LayoutUtility.h"

#include <algorithm>

#include "engine/gui/Image.h"
#include "engine/gui/LayoutInterfaces.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// One property of the object's elements: the highest priority that sets it (>= 0), the largest there.
struct Pick {
    float value = 0.0f;
    int priority = -1 << 30;
    bool set = false;

    // A negative value means "not set" and is dropped whatever its priority. Offers of 50 and 80
    // at priority 0 give 80; a following 30 at priority 1 replaces it, though smaller.
    void Offer(float v, int p) {
        if (v < 0.0f) return;
        if (!set || p > priority) {
            value = v, priority = p, set = true;
        } else if (p == priority) {
            value = std::max(value, v);
        }
    }
};

// What an image reports: its sprite at the canvas's pixel density; sliced and tiled images want only
// their borders.
void OfferImage(const Image& image, int axis, Pick& min, Pick& preferred, Pick& flexible) {
    min.Offer(0.0f, 0);
    // Offer drops the -1, so an image never claims a flexible size.
    flexible.Offer(-1.0f, 0);
    const auto& sprite = image.overrideSprite();
    float size = 0.0f;
    if (sprite) {
        const float ppu = image.pixelsPerUnit();
        if (image.type() == Image::Type::Simple || image.type() == Image::Type::Filled) {
            size = (axis == 0 ? sprite->rect().width : sprite->rect().height) / ppu;
        } else {
            const SpriteBorder& b = sprite->border();
            // Borders of 10 and 10 at density 1 with a multiplier of 2 ask for 10.
            size = (axis == 0 ? b.left + b.right : b.bottom + b.top) / (ppu * image.pixelsPerUnitMultiplier());
        }
    }
    preferred.Offer(size, 0);
}

void OfferText(const Text& text, int axis, Pick& min, Pick& preferred, Pick& flexible) {
    min.Offer(0.0f, 0);
    flexible.Offer(-1.0f, 0);
    preferred.Offer(axis == 0 ? text.preferredWidth() : text.preferredHeight(), 0);
}

}  // namespace

LayoutSizes LayoutUtility::GetSizes(const RectTransform& rect, int axis) {
    Pick min, preferred, flexible;
    GameObject* go = rect.gameObject();
    if (!go) return {};
    for (const auto& c : go->components()) {
        Component* component = c.get();
        if (!component->isActiveAndEnabled()) continue;
        // The interface is tested first, so a component that implements it is not measured a
        // second time as an image or text.
        if (auto* element = dynamic_cast<ILayoutElement*>(component)) {
            const int p = element->layoutPriority();
            min.Offer(axis == 0 ? element->minWidth() : element->minHeight(), p);
            preferred.Offer(axis == 0 ? element->preferredWidth() : element->preferredHeight(), p);
            flexible.Offer(axis == 0 ? element->flexibleWidth() : element->flexibleHeight(), p);
        } else if (auto* image = dynamic_cast<Image*>(component)) {
            OfferImage(*image, axis, min, preferred, flexible);
        } else if (auto* text = dynamic_cast<Text*>(component)) {
            OfferText(*text, axis, min, preferred, flexible);
        }
    }
    LayoutSizes out;
    out.min = min.set ? min.value : 0.0f;
    // A minimum of 50 with a preferred size of 30 reports 50 for both.
    out.preferred = std::max(out.min, preferred.set ? preferred.value : 0.0f);
    out.flexible = flexible.set ? flexible.value : 0.0f;
    return out;
}

}  // namespace engine
