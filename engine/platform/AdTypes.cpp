#include "engine/platform/AdTypes.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Display.h"

namespace engine {

std::string_view ToString(AdKind kind) {
    switch (kind) {
        case AdKind::Banner: return "banner";
        case AdKind::Interstitial: return "interstitial";
        case AdKind::Rewarded: return "rewarded";
        case AdKind::AppOpen: return "appOpen";
    }
    return "?";
}

AdSize AdSize::AnchoredAdaptiveFullWidth() {
    // The phone sizes anchored adaptive banners in density-independent points: 50 to 90 high, about a
    // sixth of the screen's short side. A 360-point-wide phone stands for the desktop's density.
    Display* display = Display::current();
    int w = display ? display->width() : 1080, h = display ? display->height() : 1920;
    float density = static_cast<float>(std::min(w, h)) / 360.0f;
    float points = std::clamp(static_cast<float>(h) / density * 0.15f, 50.0f, 90.0f);
    return {w, static_cast<int>(std::lround(points * density))};
}

}  // namespace engine
