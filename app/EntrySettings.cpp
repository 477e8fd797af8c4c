/*
 * Builds the entry's settings in layers: the struct's defaults, then the usable members of the
 * JSON file, then the command-line overrides. AddOptions registers callbacks that fill an
 * Overrides during parsing, and Apply lays that over the loaded values, so it must follow Load.
 * ApplyTo comes last and copies the result to the component.
 */
#include "app/EntrySettings.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/CommandLine.h"

namespace {

constexpr std::string_view kResource = "settings";

// Accepts a text only if all of it is a number: "60" passes, while "60fps", an empty text and a
// number too large for int fail. On "60fps" out has already become 60, so callers parse into a
// local and store it only on success.
bool ParseInt(std::string_view text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Relies on the enum having no gaps between Google and MeiZu. By the numbers of --platform, 0 to 6
// pass and -1 or 7 fail.
bool ValidPlatform(int value) {
    return value >= ProjectEntry::Google && value <= ProjectEntry::MeiZu;
}

// A missing member silently leaves out as it was; one of the wrong type does too, but is logged.
// Types other than bool and int are read as strings.
template <typename T>
void ReadMember(const nlohmann::json& j, const char* name, T& out) {
    auto it = j.find(name);
    if (it == j.end()) return;
    bool ok = false;
    if constexpr (std::is_same_v<T, bool>) {
        ok = it->is_boolean();
    } else if constexpr (std::is_same_v<T, int>) {
        // Refuses 60.5, which get<int> would cut to 60, and also 60.0, which the parser stores as
        // a float.
        ok = it->is_number_integer();
    } else {
        ok = it->is_string();
    }
    if (ok) {
        out = it->get<T>();
    } else {
        engine::LogError(
            engine::Concat("EntrySettings: \"", name, "\" has the wrong type; keeping ", name, "'s default"));
    }
}

}  // namespace

EntrySettings EntrySettings::Load() {
    auto asset = engine::Resources::TryLoad<engine::TextAsset>(kResource);
    if (!asset) {
        engine::LogWarning("EntrySettings: no settings file; using the defaults");
        return {};
    }
    return FromText(asset->text);
}

EntrySettings EntrySettings::FromText(std::string_view text) {
    EntrySettings s;
    // The false turns exceptions off, so a syntax error gives a discarded value, tested next.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::LogError("EntrySettings: the settings file is not a JSON object; using the defaults");
        return s;
    }
    // Read as an int so the range is checked before the cast. It starts from the default, so a
    // file without the member passes the check.
    int platform = s.platform;
    ReadMember(j, "appID", s.appID);
    ReadMember(j, "platform", platform);
    ReadMember(j, "google_appLink", s.google_appLink);
    ReadMember(j, "TargetFrame", s.TargetFrame);
    ReadMember(j, "IsTest", s.IsTest);
    if (ValidPlatform(platform)) {
        s.platform = static_cast<ProjectEntry::AndroidPlatform>(platform);
    } else {
        engine::LogError(engine::Concat("EntrySettings: unknown platform ", platform, "; using Google"));
    }
    return s;
}

void EntrySettings::AddOptions(engine::CommandLine& cl, Overrides& o) {
    cl.AddValueOption("--app-id", "N", "the app's number at the maker's server", [&o](std::string_view v) {
        int n = 0;
        if (!ParseInt(v, n)) return false;
        o.appID = n;
        return true;
    });
    cl.AddValueOption("--platform", "N",
                      "the Android store: 0 Google, 1 HuaWei, 2 Vivo, 3 C360, 4 XiaoMi, 5 SamSung, 6 MeiZu",
                      [&o](std::string_view v) {
                          int n = 0;
                          if (!ParseInt(v, n) || !ValidPlatform(n)) return false;
                          o.platform = n;
                          return true;
                      });
    cl.AddValueOption("--google-app-link", "URL", "the app's page in the Google store", [&o](std::string_view v) {
        o.google_appLink = std::string(v);
        return true;
    });
    cl.AddValueOption("--target-frame", "FPS", "the target frame rate", [&o](std::string_view v) {
        int n = 0;
        if (!ParseInt(v, n) || n <= 0) return false;
        o.TargetFrame = n;
        return true;
    });
    cl.AddValueOption("--is-test", "0|1", "test build: keep the error log in log.txt", [&o](std::string_view v) {
        if (v != "0" && v != "1") return false;
        o.IsTest = v == "1";
        return true;
    });
}

// Tests whether an option was given, not its value, so "--is-test 0" still overrides a true in the
// file.
void EntrySettings::Apply(const Overrides& o) {
    if (o.appID) appID = *o.appID;
    if (o.platform) platform = static_cast<ProjectEntry::AndroidPlatform>(*o.platform);
    if (o.google_appLink) google_appLink = *o.google_appLink;
    if (o.TargetFrame) TargetFrame = *o.TargetFrame;
    if (o.IsTest) IsTest = *o.IsTest;
}

void EntrySettings::ApplyTo(ProjectEntry& entry) const {
    entry.appID = appID;
    entry.platform = platform;
    entry.google_appLink = google_appLink;
    entry.TargetFrame = TargetFrame;
    entry.IsTest = IsTest;
}
