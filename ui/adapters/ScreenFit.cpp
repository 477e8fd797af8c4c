/*
 * Pure calculations on the screen size, with no stored state, that the adapters call when they
 * apply their layout.
 */
#include "ui/adapters/ScreenFit.h"

#include <algorithm>

#include "engine/base/Mathf.h"
#include "engine/render/Screen.h"

float ScreenFit::UIHeight() {
    int w = engine::Screen::width();
    // Avoids dividing by a zero width; the 0 returned lies below the adapters' bands, so Blend
    // gives 0.
    if (w <= 0) return 0.0f;
    return kReferenceWidth / static_cast<float>(w) * static_cast<float>(engine::Screen::height());
}

float ScreenFit::Blend(float uiHeight, float from, float span) {
    return engine::Mathf::Clamp01((uiHeight - from) / span);
}

bool ScreenFit::IsNormalDevice(bool isOnlyIos, int screenWidth, int screenHeight) {
    if (isOnlyIos) return true;
    int shortSide = std::min(screenWidth, screenHeight);
    int longSide = std::max(screenWidth, screenHeight);
    if (longSide <= 0) return true;
    // The comparison is strict: 1080 x 1920 gives 0.5625 and is normal, while 1080 x 2160 gives
    // exactly 0.5 and counts as elongated.
    return static_cast<float>(shortSide) / static_cast<float>(longSide) > 0.5f;
}
