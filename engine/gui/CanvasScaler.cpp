/*
 * Works out how many pixels one canvas unit takes and hands that to the root canvas on the same
 * object. Handle reads the screen size, ScaleFor turns it into a factor by the chosen mode, and
 * the canvas resizes itself when the factor changes.
 */
#include "engine/gui/CanvasScaler.h"

#include <cmath>

#include "engine/gui/Canvas.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

template <>
struct EnumNames<ScaleMode> {
    static constexpr bool kDefined = true;
    static constexpr std::pair<const char*, ScaleMode> kNames[] = {
        {"ConstantPixelSize", ScaleMode::ConstantPixelSize},
        {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize},
        {"ConstantPhysicalSize", ScaleMode::ConstantPhysicalSize}};
};

template <>
struct EnumNames<ScreenMatchMode> {
    static constexpr bool kDefined = true;
    static constexpr std::pair<const char*, ScreenMatchMode> kNames[] = {
        {"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
        {"Expand", ScreenMatchMode::Expand},
        {"Shrink", ScreenMatchMode::Shrink}};
};

namespace {
const bool kRegistered = RegisterComponent<CanvasScaler, UIBehaviour>([](TypeBuilder<CanvasScaler>& t) {
    t.Field("uiScaleMode", &CanvasScaler::uiScaleMode);
    t.Field("scaleFactor", &CanvasScaler::scaleFactor);
    t.Field("referenceResolution", &CanvasScaler::referenceResolution);
    t.Field("screenMatchMode", &CanvasScaler::screenMatchMode);
    t.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    t.Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
});
}  // namespace

float CanvasScaler::ScaleFor(float screenWidth, float screenHeight) const {
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize: return scaleFactor;
        case ScaleMode::ConstantPhysicalSize: return Screen::dpi() / defaultSpriteDPI;
        case ScaleMode::ScaleWithScreenSize: break;
    }
    // Guards the divisions below and the logarithm, which is minus infinity for a ratio of 0.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenWidth <= 0.0f || screenHeight <= 0.0f)
        return 1.0f;
    const float rw = screenWidth / referenceResolution.x, rh = screenHeight / referenceResolution.y;
    switch (screenMatchMode) {
        // For 800x600 on a 1600x600 screen the ratios are 2 and 1. Expand takes 1, a canvas of
        // 1600x600 units; Shrink takes 2, one of 800x300.
        case ScreenMatchMode::Expand: return std::min(rw, rh);
        case ScreenMatchMode::Shrink: return std::max(rw, rh);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    const float t = Mathf::Clamp01(matchWidthOrHeight);
    // Blending logarithms treats doubling and halving as equal and opposite: ratios 2 and 0.5 at t
    // 0.5 give 1, where a plain average gives 1.25.
    return std::exp2(Mathf::LerpUnclamped(std::log2(rw), std::log2(rh), t));
}

void CanvasScaler::Handle() {
    Canvas* canvas = GetComponent<Canvas>();
    // Nested canvases use their root's scale and world-space ones their transform.
    if (!canvas || !canvas->isRootCanvas() || canvas->renderMode() == RenderMode::WorldSpace) return;
    canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit);
    canvas->SetScaleFactor(ScaleFor(float(Screen::width()), float(Screen::height())));
}

void CanvasScaler::OnEnable() { Handle(); }

}  // namespace engine
