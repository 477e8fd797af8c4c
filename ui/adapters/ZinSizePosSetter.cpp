/*
 * Computes one local position in Awake from the current screen size; later changes of the screen
 * have no effect.
 */
#include "ui/adapters/ZinSizePosSetter.h"

#include "engine/gui/RectTransform.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/adapters/ScreenFit.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ZinSizePosSetter>([](auto& type) {
    type.Field("v3_1920", &ZinSizePosSetter::v3_1920);
    type.Field("v3_2339", &ZinSizePosSetter::v3_2339);
    type.Field("maxH", &ZinSizePosSetter::maxH);
    type.Field("minH", &ZinSizePosSetter::minH);
    type.Field("w", &ZinSizePosSetter::w);
});
}  // namespace

void ZinSizePosSetter::Awake() {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) return;
    // The band starts at 1440, not at the 1920 reference, so a 1080 x 1920 screen is already part-way.
    float t = ScreenFit::Blend(ScreenFit::UIHeight(), 1440.0f, 899.0f);
    // On a 1080 x 1920 screen t is 480 / 899, about 0.53, so x values of 0 and 100 give about 53.
    // Only x and y are blended; z becomes 0 whatever the fields hold.
    rect->SetLocalPosition({v3_1920.x + (v3_2339.x - v3_1920.x) * t, v3_1920.y + (v3_2339.y - v3_1920.y) * t, 0.0f});
}
