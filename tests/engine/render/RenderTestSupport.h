#pragma once
// Helpers for render tests: a headless display, screenshots into the test's screenshot folder, pixel counts
// over screen rectangles, and a log capture.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Rect.h"
#include "engine/render/Display.h"
#include "engine/testing/Screenshots.h"

namespace engine {

struct HeadlessDisplay {
    std::unique_ptr<Display> display;

    HeadlessDisplay(int width, int height) {
        DisplayOptions options;
        options.headless = true;
        options.width = width;
        options.height = height;
        display = Display::Create(options);
        if (!display) ADD_FAILURE() << "no headless display";
    }

    std::filesystem::path Save(const std::string& name) const {
        auto path = engine::testing::ScreenshotDir() / name;
        EXPECT_TRUE(display->SavePng(path.string()));
        std::printf("screenshot: %s\n", path.c_str());
        return path;
    }

    // Pixels of the rectangle that differ from the background.
    int CountInk(const Rect& rect, Color32 background) const {
        auto pixels = Read(rect);
        return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), [&](Color32 c) {
            return std::abs(c.r - background.r) + std::abs(c.g - background.g) + std::abs(c.b - background.b) > 48;
        }));
    }

    // Pixels with a strong hue (not grey).
    int CountSaturated(const Rect& rect) const {
        auto pixels = Read(rect);
        return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), [](Color32 c) {
            int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
            return hi - lo > 80;
        }));
    }

    std::vector<Color32> Read(const Rect& rect) const {
        return display->ReadPixels(int(rect.x), int(rect.y), int(rect.width), int(rect.height));
    }
};

}  // namespace engine
