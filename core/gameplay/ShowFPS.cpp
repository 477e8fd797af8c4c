/*
 * Counts frames and elapsed time until UpdateInterval has passed, then works out a new rate; the
 * label is drawn every frame with the last one.
 */
#include "core/gameplay/ShowFPS.h"

#include <string>

#include "engine/base/Rect.h"
#include "engine/render/DebugGui.h"
#include "engine/render/Display.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace {
const bool kRegistered =
    engine::RegisterComponent<ShowFPS>([](auto& type) { type.Field("UpdateInterval", &ShowFPS::UpdateInterval); });

// The label's rectangle, given from the top-left corner as immediate-mode GUIs place things.
constexpr float kLeft = 100.0f, kTop = 100.0f, kSize = 200.0f;
}  // namespace

void ShowFPS::Awake() {
    bb = LabelStyle{};
    _frames = 0;
    curTime = 0.0f;
}

void ShowFPS::Update() {
    ++_frames;
    curTime += engine::Time::deltaTime();
    // An interval of 0 or less never updates the rate, which also keeps it out of the division.
    if (curTime >= UpdateInterval && UpdateInterval > 0.0f) {
        // 30 frames in 0.5 s give 60; fractions are cut off.
        _fps = static_cast<float>(static_cast<int>(static_cast<float>(_frames) / UpdateInterval));
        // Subtracting keeps the time beyond the interval for the next count.
        curTime -= UpdateInterval;
        _frames = 0;
    }
    const engine::Display* display = engine::Display::current();
    if (!display) return;
    // y is turned into a distance from the bottom: a height of 1080 gives 780.
    engine::Rect rect(kLeft, static_cast<float>(display->height()) - kTop - kSize, kSize, kSize);
    engine::DebugGui::Label(rect, "FPS:" + std::to_string(static_cast<int>(_fps)), bb.fontSize, bb.color);
}
