/*
 * Prints messages to stderr and hands them to registered hooks. The public log functions pair a
 * type with a level and go through Emit, which applies the level filter to printing alone and then
 * calls the hooks. The level is an atomic read without a lock, while the hook map and its id
 * counter share one mutex.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, LogHook> hooks;
    int nextId = 1;
};

// Built on the first call, so hooks can be added from static initialisers of other files.
LogState& State() {
    static LogState state;
    return state;
}

std::atomic<LogLevel> gLevel{LogLevel::Info};
thread_local bool tInsideHook = false;

LogLevel LevelOf(LogType type) {
    switch (type) {
        case LogType::Log: return LogLevel::Info;
        case LogType::Warning: return LogLevel::Warning;
        default: return LogLevel::Error;
    }
}

const char* PrefixOf(LogType type) {
    switch (type) {
        case LogType::Log: return "";
        case LogType::Warning: return "warning: ";
        case LogType::Error: return "error: ";
        case LogType::Exception: return "exception: ";
        case LogType::Assert: return "assert: ";
    }
    return "";
}

void Emit(std::string_view message, std::string_view stackTrace, LogType type, LogLevel level) {
    if (level >= gLevel.load(std::memory_order_relaxed)) {
        // The length is passed along because a string_view need not end in a null character.
        std::fprintf(stderr, "%s%.*s\n", PrefixOf(type), static_cast<int>(message.size()), message.data());
    }
    if (tInsideHook) return;
    // Hooks run from a copy, outside the lock, so a hook may add or remove hooks without
    // deadlocking. The map is ordered by id, so they run in order of registration.
    std::map<int, LogHook> hooks;
    {
        std::lock_guard lock(State().mutex);
        hooks = State().hooks;
    }
    tInsideHook = true;
    for (auto& [id, hook] : hooks) hook(message, stackTrace, type);
    tInsideHook = false;
}

}  // namespace

void Log(std::string_view message) { Emit(message, {}, LogType::Log, LogLevel::Info); }
void LogDebug(std::string_view message) {
    // Filtered debug messages stop here, before Emit, so hooks do not get them either.
    if (gLevel.load(std::memory_order_relaxed) > LogLevel::Debug) return;
    Emit(message, {}, LogType::Log, LogLevel::Debug);
}
void LogWarning(std::string_view message) { Emit(message, {}, LogType::Warning, LogLevel::Warning); }
void LogError(std::string_view message) { Emit(message, {}, LogType::Error, LogLevel::Error); }
void LogException(std::string_view message, std::string_view stackTrace) {
    Emit(message, stackTrace, LogType::Exception, LevelOf(LogType::Exception));
}

void SetLogLevel(LogLevel level) { gLevel = level; }
LogLevel GetLogLevel() { return gLevel; }

// The match is exact and case-sensitive; on failure level keeps its old value.
bool ParseLogLevel(std::string_view text, LogLevel& level) {
    static const std::pair<std::string_view, LogLevel> kNames[] = {
        {"debug", LogLevel::Debug}, {"info", LogLevel::Info}, {"warning", LogLevel::Warning},
        {"error", LogLevel::Error}, {"silent", LogLevel::Silent}};
    for (auto& [name, value] : kNames) {
        if (name == text) {
            level = value;
            return true;
        }
    }
    return false;
}

int AddLogHook(LogHook hook) {
    std::lock_guard lock(State().mutex);
    int id = State().nextId++;
    State().hooks.emplace(id, std::move(hook));
    return id;
}

// An unknown id is ignored. A thread that has already copied the map can still call the removed
// hook.
void RemoveLogHook(int id) {
    std::lock_guard lock(State().mutex);
    State().hooks.erase(id);
}

}  // namespace engine
