#pragma once
// The persistent data folder: where prefs, downloads and logs live. Set once at start-up (from --data-dir or
// DefaultFor); tests point it at a temporary folder. Main thread only.

#include <filesystem>
#include <string_view>

namespace engine {

class DataFolder {
 public:
    static void Set(std::filesystem::path folder);
    // The folder, created when missing (a failure is logged and the path still returned). Before Set, a
    // programming error: logged once, and the default folder of "brambly" is used.
    static const std::filesystem::path& Get();
    // $XDG_DATA_HOME/<appName>, or ~/.local/share/<appName> when that is unset or not absolute.
    static std::filesystem::path DefaultFor(std::string_view appName);
};

}  // namespace engine
