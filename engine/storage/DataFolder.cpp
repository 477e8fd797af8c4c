/*
 * Keeps one process-wide folder path and creates the folder on demand. Set only stores the path;
 * Get fills in a default if needed and makes sure the directory exists.
 */
#include "engine/storage/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr std::string_view kFallbackAppName = "brambly";

std::optional<std::filesystem::path>& Folder() {
    // Built on first use, so static initialisers elsewhere can call in; empty means Set has not
    // run.
    static std::optional<std::filesystem::path> folder;
    return folder;
}

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return std::filesystem::temp_directory_path();
}

}  // namespace

void DataFolder::Set(std::filesystem::path folder) {
    Folder() = std::move(folder);
}

const std::filesystem::path& DataFolder::Get() {
    auto& folder = Folder();
    if (!folder) {
        // Stored, so later calls find a folder and do not log again.
        folder = DefaultFor(kFallbackAppName);
        LogError(Concat("DataFolder: Get before Set; using ", folder->string()));
    }
    std::error_code ec;
    // Checked on each call, so a folder deleted while running comes back.
    if (!std::filesystem::is_directory(*folder, ec)) {
        std::filesystem::create_directories(*folder, ec);
        if (ec) LogError(Concat("DataFolder: cannot create ", folder->string(), ": ", ec.message()));
    }
    return *folder;
}

std::filesystem::path DataFolder::DefaultFor(std::string_view appName) {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        std::filesystem::path base(xdg);
        // "/data" gives /data/brambly for "brambly".
        if (base.is_absolute()) return base / appName;
    }
    return HomeFolder() / ".local" / "share" / appName;
}

}  // namespace engine
