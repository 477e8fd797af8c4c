/*
 * Keeps the app's identity, headless mode, language override and quit flag in one static State
 * that the accessors share. Links pass a scheme and control-character check, are recorded, and are
 * then either logged when headless or handed to a child process whose id is kept until it can be
 * reaped. The language comes from the override or the environment, and the frame rate is passed on
 * to Time.
 */
#include "engine/platform/Application.h"

#include "engine/base/AsciiText.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/StandInRecord.h"
#include "engine/time/Time.h"

extern char** environ;

namespace engine {
namespace {

struct State {
    ApplicationInfo info;
    bool headless = false;
    std::optional<SystemLanguage> languageOverride;
    bool quitRequested = false;
    std::vector<pid_t> openers;  // launched link handlers not yet reaped
};

State& S() {
    static State state;
    return state;
}

// Takes the text before the first colon: mailto:a gives mailto. No colon, or a leading one, gives
// an empty scheme, which AllowedScheme refuses.
std::string_view SchemeOf(std::string_view url) {
    auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    return url.substr(0, colon);
}

bool AllowedScheme(std::string_view scheme) {
    for (std::string_view allowed : {"http", "https", "market"}) {
        if (EqualsNoCase(scheme, allowed)) return true;
    }
    return false;
}

bool HasControlCharacters(std::string_view url) {
    for (char c : url) {
        // char may be signed: byte 0xC3 would then be -61 and count as below 0x20, so links with
        // UTF-8 text would be refused.
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) return true;
    }
    return false;
}

void ReapOpeners() {
    auto& openers = S().openers;
    // waitpid answers 0 only while the child still runs. A finished child gives its pid and an
    // unknown one gives -1, and both leave the list.
    std::erase_if(openers, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

// The URL is one argument of xdg-open, with no shell in between.
void Launch(const std::string& url) {
    ReapOpeners();
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        // posix_spawnp returns the error number instead of setting errno.
        LogWarning(Concat("Application: cannot run xdg-open (", std::strerror(rc), "); link not opened: ", url));
        return;
    }
    S().openers.push_back(pid);
}

}  // namespace

void Application::Configure(ApplicationInfo info) { S().info = std::move(info); }
const std::string& Application::productName() { return S().info.productName; }
const std::string& Application::version() { return S().info.version; }
const std::string& Application::identifier() { return S().info.identifier; }
const std::string& Application::storePlatform() { return S().info.storePlatform; }

RuntimePlatform Application::platform() {
#ifdef __ANDROID__
    return RuntimePlatform::Android;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}

void Application::SetHeadless(bool headless) { S().headless = headless; }
bool Application::isHeadless() { return S().headless; }

SystemLanguage Application::systemLanguage() {
    if (S().languageOverride) return *S().languageOverride;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset, so the next name is tried.
        if (value && *value) return SystemLanguageFromLocale(value);
    }
    return SystemLanguage::Unknown;
}

void Application::SetLanguageOverride(std::string_view locale) {
    if (locale.empty()) {
        S().languageOverride.reset();
        return;
    }
    SystemLanguage language = SystemLanguageFromLocale(locale);
    if (language == SystemLanguage::Unknown) {
        LogWarning(Concat("Application: unknown language '", locale, "'"));
    }
    // Stored even when Unknown, so systemLanguage() then answers Unknown and no longer looks at
    // the environment.
    S().languageOverride = language;
}

void Application::SetLanguageOverride(SystemLanguage language) { S().languageOverride = language; }

int Application::targetFrameRate() { return Time::targetFrameRate(); }
void Application::SetTargetFrameRate(int fps) { Time::SetTargetFrameRate(fps); }

bool Application::OpenURL(std::string_view url) {
    if (!AllowedScheme(SchemeOf(url)) || HasControlCharacters(url)) {
        LogWarning(Concat("Application: refused to open '", url, "' (only http, https and market links)"));
        return false;
    }
    std::string link(url);
    // Recorded before the headless check, so both modes leave the same trace.
    StandInRecord::Get().openedUrls.push_back(link);
    if (S().headless) {
        Log(Concat("Application: open URL ", link));
        return true;
    }
    Launch(link);
    // True means the link was accepted: a failed launch is only logged.
    return true;
}

void Application::Quit() {
    S().quitRequested = true;
    ++StandInRecord::Get().quitRequests;
    Log("Application: quit requested");
}

bool Application::quitRequested() { return S().quitRequested; }
void Application::ClearQuitRequest() { S().quitRequested = false; }

}  // namespace engine
