#pragma once
// Screenshots of hub screens into the build's screenshot folder (open them and look), and the portrait
// screen of the claw machine's windows.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/testing/Harness.h"
#include "engine/testing/Screenshots.h"
#include "engine/testing/UiDriver.h"

inline void HubScreenshot(engine::testing::Harness& harness, const std::string& name) {
    engine::testing::UiDriver ui(harness);
    const auto file = engine::testing::ScreenshotDir() / name;
    ASSERT_TRUE(ui.Screenshot(file)) << name;
    std::printf("screenshot: %s\n", file.c_str());
}

inline engine::testing::HarnessOptions HubPortrait() {
    engine::testing::HarnessOptions options;
    options.width = 1080;
    options.height = 1920;
    return options;
}
