#pragma once
// The preferences store: int, float and string values under UTF-8 keys, kept in one SQLite file.
// Every setter is on disk when it returns true (a kill -9 right after keeps it); Save also makes it survive a
// power loss. A key holds one value of one type: reading it as another type gives the default, as does every
// read while the store is closed. Meant for the main thread; calls from other threads (log hooks) are
// serialised.
//
// A PrefsGroup makes the writes of its lifetime one transaction: reads see them at once, they reach the disk
// together when the outermost group ends, and a kill before that keeps none of them. Groups nest by joining
// the outer one.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Prefs {
 public:
    // Opens or creates the store, closing the one open before. A damaged or foreign file is moved aside
    // ("<name>.corrupt-<n>", error logged) and a fresh store takes its place. False when no store could be
    // opened; Prefs then stays closed.
    static bool Open(const std::filesystem::path& file);
    static void Close();

    static int GetInt(std::string_view key, int def = 0);
    static float GetFloat(std::string_view key, float def = 0);
    static std::string GetString(std::string_view key, std::string_view def = "");

    // Each replaces the key's value and type. False (and logged) when nothing was stored; while the store is
    // closed only the first failing call logs.
    static bool SetInt(std::string_view key, int value);
    static bool SetFloat(std::string_view key, float value);
    static bool SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static bool DeleteKey(std::string_view key);
    static bool DeleteAll();
    // Every Set is already durable against a crash; this also syncs the file against a power loss.
    static bool Save();

    // True while a group is open.
    static bool inGroup();

private:
    friend class PrefsGroup;
    static void BeginGroup();
    static bool EndGroup();
};

class PrefsGroup {
 public:
    PrefsGroup() { Prefs::BeginGroup(); }
    ~PrefsGroup() {
        if (open_) Prefs::EndGroup();
    }
    PrefsGroup(const PrefsGroup&) = delete;
    PrefsGroup& operator=(const PrefsGroup&) = delete;

    // Ends the group before its scope does; false when the outermost commit failed (the writes are then lost,
    // as after a kill). Later calls do nothing.
    bool End() {
        if (!open_) return true;
        open_ = false;
        return Prefs::EndGroup();
    }

 private:
    bool open_ = true;
};

}  // namespace engine
