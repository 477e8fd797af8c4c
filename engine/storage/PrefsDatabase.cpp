/*
 * Stores typed key-value pairs in a single SQLite table through statements prepared once per
 * connection. Open drives Connect, which checks the file before changing it; a corrupt or foreign
 * file is moved aside and Connect runs once more on a fresh one. Read, Write and the deletes then
 * bind, step and reset their statements, and failures leave their text in lastError_. The
 * connection is opened without SQLite's own mutex, so callers must serialise their calls, as Prefs
 * does with its lock.
 */
#include "engine/storage/PrefsDatabase.h"

#include <sqlite3.h>

#include <limits>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Stored in the type column; the value column has no declared type, so SQLite keeps what it is given.
enum TypeCode : int { kInt = 1, kFloat = 2, kString = 3 };

constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
// Must list the columns of kCreateTable in the same order. Connect compares the two, and a
// mismatch would get the program's own files moved aside as foreign.
constexpr const char* kExpectedColumns = "key,type,value";
// How long a statement waits for another connection's lock before it fails as busy.
constexpr int kBusyTimeoutMs = 1000;

bool IsCorruptCode(int rc) {
    // Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and
    // 267 & 0xff is 11, SQLITE_CORRUPT.
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Runs a statement without parameters and collects the first column of every row.
int Query(sqlite3* db, const char* sql, std::vector<std::string>* rows = nullptr) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        // Rows are still stepped through when nobody collects them, since the statement has to run
        // to its end.
        if (!rows) continue;
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        rows->emplace_back(text ? text : "");
    }
    sqlite3_finalize(raw);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& part : parts) {
        if (!out.empty()) out += ',';
        out += part;
    }
    return out;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path out = file;
    // Appends to the file name itself: "prefs.db" with ".corrupt-1" becomes "prefs.db.corrupt-1",
    // where operator/ would add a path component.
    out += suffix;
    return out;
}

// Renames the file and the journal files SQLite keeps beside it. The WAL must go too: left behind, it
// would be replayed into the fresh store.
bool MoveAside(const std::filesystem::path& file, std::filesystem::path& aside, std::string& error) {
    std::error_code ec;
    // Takes the first free number, so files set aside earlier are not overwritten.
    for (int n = 1;; ++n) {
        aside = WithSuffix(file, Concat(".corrupt-", n));
        bool taken = std::filesystem::exists(aside, ec);
        if (ec) {
            error = ec.message();
            return false;
        }
        if (!taken) break;
    }
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    // SQLite finds these files by suffix, so "prefs.db.corrupt-1-wal" still belongs to the renamed
    // database.
    for (std::string_view companion : {"-wal", "-shm", "-journal"}) {
        std::filesystem::path from = WithSuffix(file, companion);
        // Usually some are absent, which is no error.
        if (!std::filesystem::exists(from, ec)) continue;
        std::filesystem::rename(from, WithSuffix(aside, companion), ec);
        if (ec) {
            error = Concat("cannot move ", from.string(), ": ", ec.message());
            return false;
        }
    }
    return true;
}

// Resets a statement when the call that used it returns, so no read transaction stays open.
struct StatementReset {
    sqlite3_stmt* statement;
    ~StatementReset() {
        // Keys and strings are bound as SQLITE_STATIC, so the statement holds pointers into the
        // caller's memory; clearing the bindings drops them before that memory can go away.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

}  // namespace

void PrefsDatabase::ConnectionCloser::operator()(sqlite3* db) const {
    // The v2 close waits for statements that are not yet finalised, so the order in which the
    // handles are destroyed does not matter.
    sqlite3_close_v2(db);
}
void PrefsDatabase::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

PrefsDatabase::~PrefsDatabase() = default;

PrefsDatabase::OpenResult PrefsDatabase::Open(const std::filesystem::path& file) {
    OpenResult result;
    std::string error;
    std::unique_ptr<PrefsDatabase> db(new PrefsDatabase());
    Outcome outcome = db->Connect(file, error);
    // Only corruption leads to a move. A busy or unreadable file gives Failed and stays where it
    // is.
    if (outcome == Outcome::Corrupt) {
        db.reset(new PrefsDatabase());  // closes the bad connection before the rename
        std::filesystem::path aside;
        std::string moveError;
        if (!MoveAside(file, aside, moveError)) {
            result.errors.push_back(Concat("Prefs: ", file.string(), " is unreadable (", error,
                                           ") and could not be moved aside: ", moveError));
            return result;
        }
        // An error can thus accompany a working store, so callers must judge success by result.db.
        result.errors.push_back(Concat("Prefs: ", file.string(), " is unreadable (", error, "); moved to ",
                                       aside.string(), ", starting with defaults"));
        // A second Corrupt is treated below as a plain failure, so this never loops.
        outcome = db->Connect(file, error);
    }
    if (outcome != Outcome::Ok) {
        result.errors.push_back(Concat("Prefs: cannot open ", file.string(), ": ", error));
        return result;
    }
    result.db = std::move(db);
    return result;
}

PrefsDatabase::Outcome PrefsDatabase::Connect(const std::filesystem::path& file, std::string& error) {
    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Owned before rc is checked, because SQLite usually hands back a handle even when opening
    // fails, and it must be closed.
    db_.reset(raw);
    auto failWith = [&](int code) {
        // Reads the connection's latest error, so it has to run before another SQLite call
        // replaces it. Without a handle only the code's generic text is available.
        error = db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(code);
        return IsCorruptCode(code) ? Outcome::Corrupt : Outcome::Failed;
    };
    if (rc != SQLITE_OK) return failWith(rc);
    sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);
    // Until the file is known to be ours, closing must not fold a WAL into it (or delete the WAL): a file
    // moved aside keeps the bytes it had.
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    std::vector<std::string> rows;
    // Opening does not read the file, so one that is no database is first noticed here, as
    // SQLITE_NOTADB. A sound database answers with the single row "ok".
    if ((rc = Query(db_.get(), "PRAGMA integrity_check", &rows)) != SQLITE_OK) return failWith(rc);
    if (rows.empty() || rows.front() != "ok") {
        error = Concat("integrity check failed: ", rows.empty() ? "no answer" : rows.front());
        return Outcome::Corrupt;
    }

    rows.clear();
    if ((rc = Query(db_.get(), "SELECT name FROM sqlite_schema", &rows)) != SQLITE_OK) return failWith(rc);
    // A new or empty file has no schema entries; only then is the table created below.
    bool fresh = rows.empty();
    if (!fresh) {
        rows.clear();
        // Without a prefs table this returns no rows, the joined text is empty, and the file
        // counts as foreign.
        if ((rc = Query(db_.get(), "SELECT name FROM pragma_table_info('prefs') ORDER BY cid", &rows)) != SQLITE_OK) {
            return failWith(rc);
        }
        if (Join(rows) != kExpectedColumns) {
            error = "not a prefs store (foreign schema)";
            return Outcome::Corrupt;
        }
    }

    // Only now, so a foreign file is never switched to WAL.
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    if ((rc = Query(db_.get(), "PRAGMA journal_mode=WAL")) != SQLITE_OK) return failWith(rc);
    // In WAL mode, NORMAL does not sync on each commit: commits survive a killed process, while
    // surviving a power loss takes a checkpoint.
    if ((rc = Query(db_.get(), "PRAGMA synchronous=NORMAL")) != SQLITE_OK) return failWith(rc);
    if (fresh && (rc = Query(db_.get(), kCreateTable)) != SQLITE_OK) return failWith(rc);

    // The first failure stops the chain and leaves its message in error. The keyed statements
    // share ?1 for the key, which BindKey depends on. BEGIN IMMEDIATE takes the write lock at
    // once, so a conflict shows at Begin and not halfway through a group.
    bool prepared = Prepare(read_, "SELECT type, value FROM prefs WHERE key = ?1", error) &&
                    Prepare(write_,
                            "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                            "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                            error) &&
                    Prepare(delete_, "DELETE FROM prefs WHERE key = ?1", error) &&
                    Prepare(deleteAll_, "DELETE FROM prefs", error) &&
                    Prepare(begin_, "BEGIN IMMEDIATE", error) && Prepare(commit_, "COMMIT", error);
    return prepared ? Outcome::Ok : Outcome::Failed;
}

bool PrefsDatabase::Prepare(Statement& statement, std::string_view sql, std::string& error) {
    sqlite3_stmt* raw = nullptr;
    // The length is passed because a string_view need not end in a zero byte.
    int rc = sqlite3_prepare_v3(db_.get(), sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &raw,
                                nullptr);
    statement.reset(raw);
    if (rc != SQLITE_OK) {
        error = sqlite3_errmsg(db_.get());
        return false;
    }
    return true;
}

bool PrefsDatabase::BindKey(sqlite3_stmt* statement, std::string_view key) {
    // An empty view may carry a null pointer, which SQLite would bind as NULL.
    const char* data = key.empty() ? "" : key.data();
    // The key is not copied, so it must stay alive until the statement has been stepped and its
    // bindings cleared.
    return sqlite3_bind_text64(statement, 1, data, key.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
}

bool PrefsDatabase::Run(sqlite3_stmt* statement) {
    StatementReset reset{statement};
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    // Fail reads the message before the reset guard's destructor runs, and its false becomes the
    // result.
    return rc == SQLITE_DONE || Fail();
}

bool PrefsDatabase::Fail() {
    lastError_ = sqlite3_errmsg(db_.get());
    return false;
}

// True with an empty value means the key is absent; false means the read failed.
bool PrefsDatabase::Read(std::string_view key, std::optional<PrefsValue>& value) {
    value.reset();
    sqlite3_stmt* statement = read_.get();
    StatementReset reset{statement};
    if (!BindKey(statement, key)) return Fail();
    int rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE) return true;
    if (rc != SQLITE_ROW) return Fail();
    switch (sqlite3_column_int(statement, 0)) {
        case kInt:
            value = static_cast<int>(sqlite3_column_int64(statement, 1));
            break;
        case kFloat:
            // SQLite stores a NaN as NULL.
            value = sqlite3_column_type(statement, 1) == SQLITE_NULL
                        ? std::numeric_limits<float>::quiet_NaN()
                        : static_cast<float>(sqlite3_column_double(statement, 1));
            break;
        case kString: {
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
            // Asked for after the text, so it is the length of that UTF-8 form. Using it keeps
            // strings with zero bytes inside whole.
            int size = sqlite3_column_bytes(statement, 1);
            value = text ? std::string(text, static_cast<size_t>(size)) : std::string();
            break;
        }
        default:
            break;  // a type this version does not know reads as absent
    }
    return true;
}

bool PrefsDatabase::Write(std::string_view key, const PrefsValue& value) {
    sqlite3_stmt* statement = write_.get();
    // The exact code is unimportant here: anything but SQLITE_OK skips the remaining binds, and
    // Fail takes the message from the connection.
    int rc = BindKey(statement, key) ? SQLITE_OK : SQLITE_ERROR;
    if (const int* i = std::get_if<int>(&value)) {
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(statement, 2, kInt);
        if (rc == SQLITE_OK) rc = sqlite3_bind_int64(statement, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(statement, 2, kFloat);
        if (rc == SQLITE_OK) rc = sqlite3_bind_double(statement, 3, *f);
    } else {
        const std::string& s = std::get<std::string>(value);
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(statement, 2, kString);
        // data() of an empty std::string is not null, so an empty value is stored as empty text
        // and not as NULL.
        if (rc == SQLITE_OK) rc = sqlite3_bind_text64(statement, 3, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    if (rc != SQLITE_OK) {
        Fail();
        // Run was not reached, so its guard cannot drop the bound pointers.
        sqlite3_clear_bindings(statement);
        return false;
    }
    return Run(statement);
}

bool PrefsDatabase::Delete(std::string_view key) {
    if (!BindKey(delete_.get(), key)) return Fail();
    // Deleting a key that is not there also succeeds, as the statement simply finishes.
    return Run(delete_.get());
}

bool PrefsDatabase::DeleteAll() {
    return Run(deleteAll_.get());
}

bool PrefsDatabase::Begin() {
    // SQLite refuses a BEGIN inside an open transaction, so callers may only use this for the
    // outermost group.
    return Run(begin_.get());
}

bool PrefsDatabase::Commit() {
    // Run has already saved the COMMIT's message, and the ROLLBACK does not touch lastError_, so
    // the caller sees the real cause.
    if (Run(commit_.get())) return true;
    // A failed COMMIT can leave the transaction open; drop it so later writes land on their own.
    if (!sqlite3_get_autocommit(db_.get())) sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

bool PrefsDatabase::Checkpoint() {
    // PASSIVE copies what it can from the WAL into the main file without waiting for other
    // connections.
    int rc = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return rc == SQLITE_OK || Fail();
}

}  // namespace engine
