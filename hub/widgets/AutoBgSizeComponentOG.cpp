/*
 * Replaces the base class's fit rule with one that covers the box; the inherited SetSprite still
 * measures and applies the size.
 */
#include "hub/widgets/AutoBgSizeComponentOG.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<AutoBgSizeComponentOG, AutoIconSizeComponentOG>(
    [](engine::TypeBuilder<AutoBgSizeComponentOG>& type) {
        type.Field("onlyMinAuto", &AutoBgSizeComponentOG::onlyMinAuto);
    });
}  // namespace

bool AutoBgSizeComponentOG::FitSize(engine::Vector2 pic, engine::Vector2 box, engine::Vector2& out) const {
    if (pic.x <= 0.0f || pic.y <= 0.0f || box.x <= 0.0f || box.y <= 0.0f) return false;
    // A 300x200 picture in a 100x100 box stays 300x200 here; without the flag k = min(3, 2) = 2
    // gives 150x100.
    if (onlyMinAuto && pic.x > box.x && pic.y > box.y) {
        out = pic;
        return true;
    }
    out = Scaled(pic, std::min(pic.x / box.x, pic.y / box.y));
    return true;
}
