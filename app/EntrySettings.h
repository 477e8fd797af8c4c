#pragma once
// The values set on the entry component: read from the packaged "settings" file, each overridable on the
// command line (--app-id, --platform, --google-app-link, --target-frame, --is-test).
//
//   { "appID": 7, "platform": 0, "google_appLink": "https://...", "TargetFrame": 60, "IsTest": false }

#include <optional>
#include <string>
#include <string_view>

#include "core/entry/ProjectEntry.h"

namespace engine {
class CommandLine;
}

struct EntrySettings {
    int appID = 7;
    ProjectEntry::AndroidPlatform platform = ProjectEntry::Google;
    std::string google_appLink;
    int TargetFrame = 60;
    bool IsTest = false;

    // Values given on the command line; they win over the file.
    struct Overrides {
        std::optional<int> appID;
        std::optional<int> platform;
        std::optional<std::string> google_appLink;
        std::optional<int> TargetFrame;
        std::optional<bool> IsTest;
    };

    // The file's values over the defaults; a missing file keeps the defaults, a malformed one is logged.
    static EntrySettings Load();
    static EntrySettings FromText(std::string_view text);
    // Registers the override options; the overrides must outlive parsing.
    static void AddOptions(engine::CommandLine& commandLine, Overrides& overrides);

    void Apply(const Overrides& overrides);
    // Sets the values on an entry that has not started yet.
    void ApplyTo(ProjectEntry& entry) const;
};
