#pragma once
// How the engine runs: a desktop window on real time, or headless on a virtual clock.

#include <filesystem>
#include <string>

#include "engine/base/Log.h"

namespace engine {

struct EngineOptions {
    bool headless = false;
    // Headless runs step exactly 1 / 60 s a frame on a virtual clock.
    bool virtualClock = false;
    // Frames to run before quitting; 0 runs until quit.
    int frames = 0;
    std::filesystem::path screenshot;
    std::filesystem::path dataDir;
    std::filesystem::path contentDir;
    // System language stand-in ("en", "zh-CN"); empty reads the environment.
    std::string language;
    LogLevel logLevel = LogLevel::Info;
    // Headless surface size in pixels (portrait reference by default).
    int width = 1080;
    int height = 1920;
    // Headless only: frames are drawn when their picture is read, not every changed frame.
    bool drawOnRead = false;
};

}  // namespace engine
