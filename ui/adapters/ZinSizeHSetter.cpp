/*
 * Computes one height in Start from the current screen and does not follow later size changes.
 */
#include "ui/adapters/ZinSizeHSetter.h"

#include "engine/gui/RectTransform.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/adapters/ScreenFit.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ZinSizeHSetter>([](auto& type) {
    type.Field("v2_1920", &ZinSizeHSetter::v2_1920);
    type.Field("v2_2339", &ZinSizeHSetter::v2_2339);
    type.Field("maxH", &ZinSizeHSetter::maxH);
    type.Field("minH", &ZinSizeHSetter::minH);
    type.Field("w", &ZinSizeHSetter::w);
});
}  // namespace

void ZinSizeHSetter::Start() {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) return;
    float t = ScreenFit::Blend(ScreenFit::UIHeight(), 1920.0f, 419.0f);
    // At UI height 2129.5, t is 209.5 / 419 = 0.5, so values of 100 and 200 give 150. Outside the
    // band the nearer value is used as it is.
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, v2_1920 + t * (v2_2339 - v2_1920));
}
