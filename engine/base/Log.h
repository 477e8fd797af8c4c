#pragma once
// Engine logging: one place every module reports to, with a level filter and hooks.
// Hooks may be called from any thread; a message logged from inside a hook is printed but not passed
// to hooks again, so a hook never recaptures its own output.

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Log, Warning, Error, Exception, Assert };

enum class LogLevel { Debug, Info, Warning, Error, Silent };

using LogHook = std::function<void(std::string_view message, std::string_view stackTrace, LogType type)>;

// Builds a message from any streamable pieces: Concat("pool ", key, " empty").
template <typename... Args>
std::string Concat(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
}

void Log(std::string_view message);
void LogDebug(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void LogException(std::string_view message, std::string_view stackTrace = {});

// Messages below the level are not printed; hooks still receive warnings and errors.
void SetLogLevel(LogLevel level);
LogLevel GetLogLevel();
// Parses "debug", "info", "warning", "error", "silent"; false when the text is none of them.
bool ParseLogLevel(std::string_view text, LogLevel& level);

// Returns an id for RemoveLogHook.
int AddLogHook(LogHook hook);
void RemoveLogHook(int id);

}  // namespace engine
