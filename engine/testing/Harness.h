#pragma once
// Drives the real engine headless on a virtual clock: build a scene, step frames or seconds, find objects
// by path, read their state. Each harness has its own temporary data folder (prefs start empty).

#include <functional>
#include <memory>
#include <string_view>

#include "engine/runtime/Engine.h"
#include "engine/testing/TempDir.h"

namespace engine::testing {

struct HarnessOptions {
    int width = 1080;
    int height = 1920;
    std::string language = "en";
    // Keep the data folder of an earlier harness (for restart tests); empty makes a fresh one.
    std::filesystem::path dataDir;
    LogLevel logLevel = LogLevel::Warning;
    // Frames drawn only when a test reads the picture; benchmarks of frames keep it off.
    bool drawOnRead = false;
};

class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();

    Engine& engine() { return *engine_; }
    Scene& scene() { return engine_->scene(); }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    void Step(int frames = 1);
    // Whole frames of 1/60 s covering the given time.
    void StepSeconds(double seconds);
    // Steps until the condition holds; false when it did not within maxFrames.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600);

    // An object by path from the top of the scene ("UI/UIEngine/windows"), inactive ones included.
    GameObject* Find(std::string_view path) const;

private:
    std::unique_ptr<TempDir> temp_;
    std::filesystem::path dataDir_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace engine::testing
