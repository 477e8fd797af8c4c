#pragma once
// Application services: who the app is, the device's language, the frame rate it asks for, links and quitting.
// Set up once by main() (Configure, SetHeadless, the --lang override); read anywhere on the main thread.

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/SystemLanguage.h"

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android };

struct ApplicationInfo {
    std::string productName = "Brambly";
    std::string version = "1.0.0";
    std::string identifier = "org.brambly.kids";  // the Android package id
    std::string storePlatform = "Google";         // the store this build is for, by name
};

class Application {
public:
    static void Configure(ApplicationInfo info);
    static const std::string& productName();
    static const std::string& version();
    static const std::string& identifier();
    static const std::string& storePlatform();

    static RuntimePlatform platform();
    static bool isEditor() { return false; }
    static bool isMobilePlatform() { return platform() == RuntimePlatform::Android; }

    // Headless runs open no window, play no sound and launch nothing outside the process.
    static void SetHeadless(bool headless);
    static bool isHeadless();

    // The device's language: the override when set, else LC_ALL, LC_MESSAGES, then LANG.
    static SystemLanguage systemLanguage();
    // A locale code from --lang or a test ("zh_TW", "ja"); an empty code clears the override.
    static void SetLanguageOverride(std::string_view locale);
    static void SetLanguageOverride(SystemLanguage language);

    // What the app asks for; the desktop loop holds 60 frames a second whatever is set.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    // Opens an http, https or market link in the system's handler. Any other scheme, or a link with control
    // characters, is logged and refused (false). Headless runs only log and record the link.
    static bool OpenURL(std::string_view url);

    // Asks the main loop to stop after the current frame.
    static void Quit();
    static bool quitRequested();
    static void ClearQuitRequest();
};

}  // namespace engine
