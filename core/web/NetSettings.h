#pragma once
// The web addresses the app talks to, read from the packaged "settings" file and overridable on the command
// line (--server-url, --time-url, --maker-time-url):
//   { "serverUrl": "https://.../", "netTimeUrl": "https://...", "makerTimeUrl": "https://..." }
// serverUrl is the maker's server (the remote switch list lives under it); netTimeUrl the public page whose
// Date header gives the network time at first; makerTimeUrl the maker's time page, which the hub switches
// the clock to once it has started. Only http and https addresses are taken.

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class CommandLine;
}

struct NetSettings {
    // The maker's server is not fixed yet: a reserved name that never resolves, so requests fail at once
    // and the app runs on its fallbacks.
    static constexpr std::string_view kServerUrl = "https://brambly.example/";
    static constexpr std::string_view kNetTimeUrl = "https://www.google.com/";
    static constexpr std::string_view kMakerTimeUrl = "https://brambly.example/time";

    std::string serverUrl{kServerUrl};
    std::string netTimeUrl{kNetTimeUrl};
    std::string makerTimeUrl{kMakerTimeUrl};

    struct Overrides {
        std::optional<std::string> serverUrl;
        std::optional<std::string> netTimeUrl;
        std::optional<std::string> makerTimeUrl;
    };

    // The file's values over the defaults; a missing file keeps the defaults, bad values are logged.
    static NetSettings Load();
    static NetSettings FromText(std::string_view text);
    // Registers the override options; the overrides must outlive parsing.
    static void AddOptions(engine::CommandLine& commandLine, Overrides& overrides);
    void Apply(const Overrides& overrides);
    // Hands the addresses to NetParamsExtends and NetTimeMgr.
    void ApplyToServices() const;
};
