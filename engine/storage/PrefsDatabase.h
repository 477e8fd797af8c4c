#pragma once
// The SQLite file behind Prefs: one row per key with its type, WAL journal, synchronous NORMAL, statements
// prepared once per connection. Every write is its own transaction, so it survives the process being killed
// as soon as the call returns. Not thread-safe: Prefs serialises the calls.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using PrefsValue = std::variant<int, float, std::string>;

class PrefsDatabase {
 public:
    struct OpenResult {
        std::unique_ptr<PrefsDatabase> db;  // null when the store could not be opened at all
        std::vector<std::string> errors;    // for the caller to log; may be set even when db is not null
    };

    // Opens or creates the store. A file that is not SQLite, holds another schema or fails the integrity
    // check is renamed to "<name>.corrupt-<n>" (with its -wal/-shm/-journal companions) and a fresh store
    // is created in its place.
    static OpenResult Open(const std::filesystem::path& file);

    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // False on an SQLite failure (see lastError()); value is empty for an absent key.
    bool Read(std::string_view key, std::optional<PrefsValue>& value);
    bool Write(std::string_view key, const PrefsValue& value);
    bool Delete(std::string_view key);
    bool DeleteAll();
    // Copies the WAL into the main file and syncs it, so what was written also survives a power loss.
    bool Checkpoint();
    // One transaction around the writes between them; Commit makes them durable together.
    bool Begin();
    bool Commit();

    const std::string& lastError() const { return lastError_; }

 private:
    struct ConnectionCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    enum class Outcome { Ok, Corrupt, Failed };

    PrefsDatabase() = default;
    Outcome Connect(const std::filesystem::path& file, std::string& error);
    bool Prepare(Statement& statement, std::string_view sql, std::string& error);
    bool BindKey(sqlite3_stmt* statement, std::string_view key);
    bool Run(sqlite3_stmt* statement);  // steps to the end, then resets
    bool Fail();

    // Declared first so the statements are finalised before the connection closes.
    Connection db_;
    Statement read_, write_, delete_, deleteAll_, begin_, commit_;
    std::string lastError_;
};

}  // namespace engine
