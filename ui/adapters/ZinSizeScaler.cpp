/*
 * Derives one uniform scale from width / height in Awake; a screen without height leaves the scale
 * untouched.
 */
#include "ui/adapters/ZinSizeScaler.h"

#include "engine/base/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ZinSizeScaler>([](auto& type) {
    type.Field("minScale", &ZinSizeScaler::minScale);
    type.Field("maxScale", &ZinSizeScaler::maxScale);
});

constexpr float kAspect4x3 = 1.3333334f;
constexpr float kAspect16x9 = 1.7777778f;
// 16:9 minus 4:3; it must change together with the two limits above.
constexpr float kAspectSpan = 0.44444442f;
}  // namespace

void ZinSizeScaler::Awake() {
    int h = engine::Screen::height();
    if (h <= 0) return;
    float a = engine::Mathf::Clamp(static_cast<float>(engine::Screen::width()) / static_cast<float>(h), kAspect4x3,
                                   kAspect16x9);
    // A 3:2 screen has a = 1.5, so the fraction is 0.2778 / 0.4444 = 0.625 and the default scale
    // is 0.85 + 0.625 x 0.15, about 0.944.
    float scale = minScale + (kAspect16x9 - a) / kAspectSpan * (maxScale - minScale);
    transform()->SetLocalScale({scale, scale, scale});
}
