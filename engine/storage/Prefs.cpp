/*
 * Puts a process-wide, mutex-guarded front on PrefsDatabase. Setters, deletes and Save run through
 * Modify, reads through Lookup; both take the lock, call the database and log any error once the
 * lock is gone. Nested groups share one transaction by counting depth: the first BeginGroup starts
 * it and the matching last EndGroup commits it.
 */
#include "engine/storage/Prefs.h"

#include <mutex>
#include <optional>

#include "engine/base/Log.h"
#include "engine/storage/PrefsDatabase.h"

namespace engine {
namespace {

// The mutex guards every field here. It is not recursive, so code holding it must not call another
// Prefs method.
struct PrefsState {
    std::mutex mutex;
    std::unique_ptr<PrefsDatabase> db;
    bool reportedClosed = false;  // a closed store logs once, not once per call
    int groupDepth = 0;           // open PrefsGroups; the outermost holds the transaction
    bool groupBegun = false;      // the store took the transaction's BEGIN
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

// NOTE: messages are logged after the lock is released, because a log hook may itself write prefs.

template <typename Action>
bool Modify(std::string_view what, std::optional<std::string_view> key, Action&& action) {
    PrefsState& state = State();
    std::string error;
    bool ok = false;
    {
        std::lock_guard lock(state.mutex);
        if (!state.db) {
            // Only the first failure after Open or Close builds a message; later ones still return
            // false, but silently.
            if (!state.reportedClosed) error = Concat("Prefs: ", what, " while the store is not open; nothing saved");
            state.reportedClosed = true;
        } else if (!(ok = action(*state.db))) {
            // lastError is read under the lock, before another thread's call can replace it.
            error = Concat("Prefs: ", what, key ? Concat(" \"", *key, "\"") : "", " failed: ", state.db->lastError());
        }
    }
    if (!error.empty()) LogError(error);
    return ok;
}

// A missing key, a closed store and a failed read all come back empty; only the failed read is
// logged.
std::optional<PrefsValue> Lookup(std::string_view key) {
    PrefsState& state = State();
    std::optional<PrefsValue> value;
    std::string error;
    {
        std::lock_guard lock(state.mutex);
        if (state.db && !state.db->Read(key, value)) {
            error = Concat("Prefs: reading \"", key, "\" failed: ", state.db->lastError());
        }
    }
    if (!error.empty()) LogError(error);
    return value;
}

template <typename T>
T Get(std::string_view key, T def) {
    std::optional<PrefsValue> value = Lookup(key);
    if (value) {
        // Types must match exactly, with no conversion: after SetInt("volume", 1),
        // GetFloat("volume", 0.5f) returns 0.5.
        if (T* typed = std::get_if<T>(&*value)) return std::move(*typed);
    }
    return def;
}

}  // namespace

bool Prefs::Open(const std::filesystem::path& file) {
    PrefsState& state = State();
    PrefsDatabase::OpenResult result;
    bool opened;
    {
        std::lock_guard lock(state.mutex);
        // The old connection goes first, taking any open transaction with it, so groupBegun is
        // cleared to keep EndGroup from sending COMMIT to the new one. groupDepth stays, because
        // live PrefsGroups will still call EndGroup.
        state.db.reset();
        state.groupBegun = false;
        result = PrefsDatabase::Open(file);
        state.db = std::move(result.db);
        state.reportedClosed = false;
        opened = state.db != nullptr;
    }
    for (const auto& error : result.errors) LogError(error);
    return opened;
}

void Prefs::Close() {
    PrefsState& state = State();
    std::lock_guard lock(state.mutex);
    // An open group's writes go with the connection, as a kill would lose them.
    state.db.reset();
    state.reportedClosed = false;
    state.groupBegun = false;
}

int Prefs::GetInt(std::string_view key, int def) {
    return Get<int>(key, def);
}
float Prefs::GetFloat(std::string_view key, float def) {
    return Get<float>(key, def);
}
std::string Prefs::GetString(std::string_view key, std::string_view def) {
    return Get<std::string>(key, std::string(def));
}

bool Prefs::SetInt(std::string_view key, int value) {
    return Modify("SetInt", key, [&](PrefsDatabase& db) { return db.Write(key, value); });
}

bool Prefs::SetFloat(std::string_view key, float value) {
    return Modify("SetFloat", key, [&](PrefsDatabase& db) { return db.Write(key, value); });
}

bool Prefs::SetString(std::string_view key, std::string_view value) {
    return Modify("SetString", key, [&](PrefsDatabase& db) { return db.Write(key, std::string(value)); });
}

bool Prefs::HasKey(std::string_view key) {
    // True for a value of whichever type, even one the caller's getter would answer with its
    // default.
    return Lookup(key).has_value();
}

bool Prefs::DeleteKey(std::string_view key) {
    return Modify("DeleteKey", key, [&](PrefsDatabase& db) { return db.Delete(key); });
}

bool Prefs::DeleteAll() {
    return Modify("DeleteAll", std::nullopt, [](PrefsDatabase& db) { return db.DeleteAll(); });
}

// inGroup releases the lock before Modify takes it again.
bool Prefs::Save() {
    // The group's commit is what makes its writes durable; a checkpoint cannot run inside it.
    if (inGroup()) return true;
    return Modify("Save", std::nullopt, [](PrefsDatabase& db) { return db.Checkpoint(); });
}

bool Prefs::inGroup() {
    PrefsState& state = State();
    std::lock_guard lock(state.mutex);
    return state.groupDepth > 0;
}

void Prefs::BeginGroup() {
    PrefsState& state = State();
    std::string error;
    {
        std::lock_guard lock(state.mutex);
        // Depth rises even when the store is closed or BEGIN fails, so that each EndGroup has its
        // match. Only the step from 0 to 1 begins a transaction.
        if (state.groupDepth++ == 0 && state.db) {
            state.groupBegun = state.db->Begin();
            if (!state.groupBegun) error = Concat("Prefs: a grouped write could not begin: ", state.db->lastError());
        }
    }
    // Without the transaction each write still lands on its own.
    if (!error.empty()) LogError(error);
}

bool Prefs::EndGroup() {
    PrefsState& state = State();
    std::string error;
    bool ok = true;
    {
        std::lock_guard lock(state.mutex);
        if (state.groupDepth == 0) return true;
        // With two nested groups the depth goes 1, 2, 1, 0, and only the last step commits.
        // Without a BEGIN there is nothing to commit, and the result is true.
        if (--state.groupDepth == 0 && state.groupBegun) {
            // Cleared whatever COMMIT returns; a failed commit is not tried again.
            state.groupBegun = false;
            ok = state.db && state.db->Commit();
            if (!ok) error = Concat("Prefs: a grouped write could not be committed: ",
                                    state.db ? state.db->lastError() : "the store closed");
        }
    }
    if (!error.empty()) LogError(error);
    return ok;
}

}  // namespace engine
