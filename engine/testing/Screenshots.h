#pragma once
// Where tests write the screenshots a developer opens: $BRAMBLY_SCREENSHOT_DIR, or "screenshots" in the
// working folder (ctest runs each test binary in its own build folder). The folder is created.

#include <filesystem>

namespace engine::testing {

std::filesystem::path ScreenshotDir();

}  // namespace engine::testing
