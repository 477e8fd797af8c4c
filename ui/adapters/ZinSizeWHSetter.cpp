/*
 * Computes width and height together in Awake with one shared blend factor, so both reach their
 * end values at the same UI height.
 */
#include "ui/adapters/ZinSizeWHSetter.h"

#include "engine/gui/RectTransform.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/adapters/ScreenFit.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ZinSizeWHSetter>([](auto& type) {
    type.Field("v2_1920", &ZinSizeWHSetter::v2_1920);
    type.Field("v2_2339", &ZinSizeWHSetter::v2_2339);
    type.Field("maxH", &ZinSizeWHSetter::maxH);
    type.Field("minH", &ZinSizeWHSetter::minH);
    type.Field("w", &ZinSizeWHSetter::w);
});
}  // namespace

void ZinSizeWHSetter::Awake() {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) return;
    float t = ScreenFit::Blend(ScreenFit::UIHeight(), 1920.0f, 419.0f);
    // At UI height 2129.5, t is 0.5, so sizes 100 x 200 and 200 x 400 give 150 x 300. UI heights
    // up to 1920 keep v2_1920 and those from 2339 keep v2_2339.
    engine::Vector2 size = v2_1920 + (v2_2339 - v2_1920) * t;
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
}
