#pragma once
// Where tests and benchmarks write the screenshots a developer opens: "screenshots" in the build folder
// (whatever the working folder), or $BRAMBLY_SCREENSHOT_DIR when set. Never the source tree. The folder is
// created.

#include <filesystem>

namespace engine::testing {

std::filesystem::path ScreenshotDir();

}  // namespace engine::testing
