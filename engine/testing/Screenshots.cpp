/*
 * An unset or empty variable falls back to the build-time root; the path is returned even if
 * creating it fails.
 */
#include "engine/testing/Screenshots.h"

#include <cstdlib>

namespace engine::testing {

std::filesystem::path ScreenshotDir() {
    const char* env = std::getenv("BRAMBLY_SCREENSHOT_DIR");
    std::filesystem::path dir =
        env && *env ? std::filesystem::path(env) : std::filesystem::path(BRAMBLY_SCREENSHOT_ROOT);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return dir;
}

}  // namespace engine::testing
