/*
 * Starts an engine with headless and virtual-clock options on a data folder, either the caller's
 * or a temporary one owned by the harness, then advances it through RunFrame. A failed start is
 * only logged, so the constructor still returns.
 */
#include "engine/testing/Harness.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Transform.h"

namespace engine::testing {

Harness::Harness(HarnessOptions options) {
    if (options.dataDir.empty()) {
        temp_ = std::make_unique<TempDir>();
        dataDir_ = temp_->path();
    } else {
        dataDir_ = options.dataDir;
    }
    EngineOptions eo;
    eo.headless = true;
    eo.virtualClock = true;
    eo.dataDir = dataDir_;
    eo.language = options.language;
    eo.logLevel = options.logLevel;
    eo.width = options.width;
    eo.height = options.height;
    eo.drawOnRead = options.drawOnRead;
    engine_ = std::make_unique<Engine>(eo);
    if (!engine_->Start()) LogError("Harness: engine failed to start");
}

// The engine goes first, while its data folder still exists; temp_ deletes that folder afterwards.
Harness::~Harness() { engine_.reset(); }

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->RunFrame();
}

// Rounds up to whole frames: 0.51 s is 30.6, so 31. The 1e-6 stops rounding noise just above a
// whole number from adding a frame.
void Harness::StepSeconds(double seconds) { Step(static_cast<int>(std::ceil(seconds * 60.0 - 1e-6))); }

bool Harness::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        engine_->RunFrame();
    }
    return condition();
}

GameObject* Harness::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (const auto& root : engine_->scene().roots()) {
        if (root->name() != first) continue;
        if (slash == std::string_view::npos) return root.get();
        // On a miss the loop goes on, since another root may share the name.
        if (Transform* t = root->transform()->Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}

}  // namespace engine::testing
