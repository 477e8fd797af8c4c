#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "tests/engine/storage/TempFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Collects the errors logged while it lives.
class ErrorLog {
 public:
    ErrorLog() {
        id_ = AddLogHook([this](std::string_view message, std::string_view, LogType type) {
            std::lock_guard lock(mutex_);
            if (type == LogType::Error) messages_.emplace_back(message);
        });
    }
    ~ErrorLog() { RemoveLogHook(id_); }

    std::vector<std::string> messages() {
        std::lock_guard lock(mutex_);
        return messages_;
    }

 private:
    int id_;
    std::mutex mutex_;
    std::vector<std::string> messages_;
};

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

fs::path WithSuffix(fs::path file, const std::string& suffix) {
    return file += suffix;
}

bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class PrefsTest : public ::testing::Test {
 protected:
    void SetUp() override {
        ASSERT_FALSE(folder_.path().empty());
        ASSERT_TRUE(Prefs::Open(file_));
    }
    void TearDown() override { Prefs::Close(); }

    void Reopen() {
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(file_));
    }

    TempFolder folder_;
    fs::path file_ = folder_.path() / "prefs.sqlite";
};

}  // namespace

TEST(PrefsClosed, ReadsDefaultsAndLogsOnceUntilOpened) {
    Prefs::Close();
    ErrorLog log;
    EXPECT_EQ(Prefs::GetInt("a", 7), 7);
    EXPECT_EQ(Prefs::GetFloat("a", 1.5f), 1.5f);
    EXPECT_EQ(Prefs::GetString("a", "d"), "d");
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_FALSE(Prefs::SetInt("a", 1));
    EXPECT_FALSE(Prefs::SetString("b", "x"));
    EXPECT_FALSE(Prefs::DeleteAll());
    EXPECT_FALSE(Prefs::Save());
    ASSERT_EQ(log.messages().size(), 1u);
    EXPECT_NE(log.messages()[0].find("Prefs:"), std::string::npos);

    // Opening and closing again re-arms the message.
    TempFolder folder;
    ASSERT_TRUE(Prefs::Open(folder.path() / "p.sqlite"));
    Prefs::Close();
    EXPECT_FALSE(Prefs::SetInt("a", 1));
    EXPECT_EQ(log.messages().size(), 2u);
}

TEST_F(PrefsTest, TypedValuesRoundTripAndSurviveReopen) {
    const std::pair<std::string, int> ints[] = {{"zero", 0}, {"negative", -42}, {"min", INT_MIN}, {"max", INT_MAX}};
    const std::pair<std::string, float> floats[] = {{"tenth", 0.1f},        {"negativeZero", -0.0f},
                                                    {"infinity", INFINITY}, {"minusInfinity", -INFINITY},
                                                    {"max", FLT_MAX},       {"denormal", FLT_TRUE_MIN}};
    const std::pair<std::string, std::string> strings[] = {
        {"empty", ""},
        {"text", "0,120|1,3|"},
        {"utf8", "你好，世界 🌍"},
        {"nul", std::string("a\0b", 3)},
        {"json", R"({"list":[{"name":"","isRobot":false}]})"},
        {"large", std::string(1 << 20, 'q')},
    };
    for (const auto& [key, value] : ints) ASSERT_TRUE(Prefs::SetInt("i." + key, value));
    for (const auto& [key, value] : floats) ASSERT_TRUE(Prefs::SetFloat("f." + key, value));
    for (const auto& [key, value] : strings) ASSERT_TRUE(Prefs::SetString("s." + key, value));
    ASSERT_TRUE(Prefs::SetFloat("nan", NAN));

    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "open" : "reopened");
        for (const auto& [key, value] : ints) EXPECT_EQ(Prefs::GetInt("i." + key, 7), value) << key;
        for (const auto& [key, value] : floats) {
            EXPECT_TRUE(SameBits(Prefs::GetFloat("f." + key, 7), value)) << key << " " << Prefs::GetFloat("f." + key);
        }
        for (const auto& [key, value] : strings) EXPECT_EQ(Prefs::GetString("s." + key, "d"), value) << key;
        EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan", 7)));

        // A key read as another type than it holds gives the default.
        EXPECT_EQ(Prefs::GetFloat("i.max", 2.5f), 2.5f);
        EXPECT_EQ(Prefs::GetString("i.zero", "d"), "d");
        EXPECT_EQ(Prefs::GetInt("f.tenth", 7), 7);
        EXPECT_EQ(Prefs::GetString("f.tenth", "d"), "d");
        EXPECT_EQ(Prefs::GetInt("s.text", 7), 7);
        EXPECT_EQ(Prefs::GetFloat("s.text", 2.5f), 2.5f);
        // Absent keys.
        EXPECT_EQ(Prefs::GetInt("absent"), 0);
        EXPECT_EQ(Prefs::GetFloat("absent"), 0.f);
        EXPECT_EQ(Prefs::GetString("absent"), "");
        EXPECT_FALSE(Prefs::HasKey("absent"));
        Reopen();
    }
}

TEST_F(PrefsTest, OverwriteReplacesValueAndType) {
    ASSERT_TRUE(Prefs::SetInt("k", 1));
    ASSERT_TRUE(Prefs::SetInt("k", 2));
    EXPECT_EQ(Prefs::GetInt("k"), 2);

    ASSERT_TRUE(Prefs::SetString("k", "two"));
    EXPECT_EQ(Prefs::GetInt("k", -1), -1);
    EXPECT_EQ(Prefs::GetString("k"), "two");

    ASSERT_TRUE(Prefs::SetFloat("k", 2.5f));
    Reopen();
    EXPECT_EQ(Prefs::GetString("k", "d"), "d");
    EXPECT_EQ(Prefs::GetFloat("k"), 2.5f);
    EXPECT_TRUE(Prefs::HasKey("k"));
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAll) {
    for (const char* key : {"a", "b", "c"}) ASSERT_TRUE(Prefs::SetInt(key, 1));
    ASSERT_TRUE(Prefs::DeleteKey("b"));
    EXPECT_TRUE(Prefs::DeleteKey("never-set"));
    Reopen();
    EXPECT_TRUE(Prefs::HasKey("a"));
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_EQ(Prefs::GetInt("b", 9), 9);

    ASSERT_TRUE(Prefs::DeleteAll());
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_FALSE(Prefs::HasKey("c"));
    // The store stays usable, and the deletion is on disk.
    ASSERT_TRUE(Prefs::SetInt("after", 3));
    ASSERT_TRUE(Prefs::Save());
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(Prefs::GetInt("after"), 3);
}

TEST_F(PrefsTest, KeysAreExactUtf8Text) {
    // Distinct keys that a careless store would merge, and keys that would break SQL built from text.
    const std::string keys[] = {
        "金币",
        "分享标题",
        "Brambly_Moneys",
        "BramblyBORN_FLAG_KEY",
        "🎲🎲",
        "\u00e9",   // precomposed é
        "e\u0301",  // e + combining accent
        "A",
        "a",
        "",
        " ",
        "it's",
        "\"; DROP TABLE prefs; --",
        "%_*?",
        "line\nbreak",
        std::string("nul\0key", 7),
        "nul",
    };
    for (size_t i = 0; i < std::size(keys); ++i) ASSERT_TRUE(Prefs::SetInt(keys[i], static_cast<int>(i) + 100));
    Reopen();
    for (size_t i = 0; i < std::size(keys); ++i) EXPECT_EQ(Prefs::GetInt(keys[i]), static_cast<int>(i) + 100) << i;
    ASSERT_TRUE(Prefs::DeleteKey("a"));
    EXPECT_TRUE(Prefs::HasKey("A"));
    EXPECT_FALSE(Prefs::HasKey("a"));
}

// A child process writes as fast as it can and reports each completed Set through a pipe; it is killed with
// SIGKILL in the middle of its writes. Every reported Set must be there after reopening. Three rounds on
// the same file, so later rounds also start from a file left by a killed writer.
TEST_F(PrefsTest, KeepsEveryCompletedSetWhenKilledMidWrites) {
    Prefs::Close();  // the child must not share the parent's connection
    constexpr int kReportsBeforeKill = 300;
    int next = 0;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            if (!Prefs::Open(file_)) _exit(2);
            for (int i = next; i < next + 1000000; ++i) {
                bool ok = Prefs::SetInt(Concat("n", i), i) &&
                          Prefs::SetString(Concat("s", i % 50), std::string(static_cast<size_t>(i % 3000), 'x'));
                if (!ok) _exit(3);
                if (write(fds[1], &i, sizeof i) != sizeof i) _exit(4);
            }
            _exit(0);
        }
        close(fds[1]);
        int last = next - 1;
        int value;
        while (last < next + kReportsBeforeKill && read(fds[0], &value, sizeof value) == sizeof value) last = value;
        kill(child, SIGKILL);
        while (read(fds[0], &value, sizeof value) == sizeof value) last = value;  // reported before it died
        close(fds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended by itself: " << status;
        ASSERT_GE(last, next + kReportsBeforeKill);

        ASSERT_TRUE(Prefs::Open(file_));
        int missing = 0;
        for (int i = 0; i <= last; ++i) missing += Prefs::GetInt(Concat("n", i), -1) != i;
        // i = last + 1 may have completed its Sets unreported, so its residue is left out.
        for (int i = std::max(0, last - 48); i <= last; ++i) {
            EXPECT_TRUE(Prefs::GetString(Concat("s", i % 50)) == std::string(static_cast<size_t>(i % 3000), 'x')) << i;
        }
        EXPECT_EQ(missing, 0) << "of " << last + 1;
        Prefs::Close();
        next = last + 1;
    }
}

// Each damaged file is moved aside (bytes intact, WAL with it), an error is logged and a fresh store opens.
// The cases share one file, so the n of ".corrupt-<n>" counts up.
TEST_F(PrefsTest, DamagedFileIsMovedAsideAndStartsWithDefaults) {
    auto foreign = [](const char* schema) {
        return [schema](const fs::path& file) {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
            EXPECT_EQ(sqlite3_exec(db, schema, nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        };
    };
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"garbage bytes",
         [](const fs::path& file) {
             std::string text;
             for (int i = 0; i < 400; ++i) text += "not a database ";
             WriteBytes(file, text);
             WriteBytes(WithSuffix(file, "-wal"), "stale journal");
         }},
        {"foreign schema", foreign("CREATE TABLE users (id INTEGER PRIMARY KEY, name TEXT);"
                                   "INSERT INTO users (name) VALUES ('x');")},
        {"foreign prefs table", foreign("CREATE TABLE prefs (k TEXT, v TEXT); INSERT INTO prefs VALUES ('a', 'b');")},
        {"damaged page",
         [](const fs::path& file) {
             ASSERT_TRUE(Prefs::Open(file));
             for (int i = 0; i < 300; ++i) ASSERT_TRUE(Prefs::SetString(Concat("key", i), std::string(100, 'v')));
             Prefs::Close();  // the last connection folds the WAL into the file
             std::string bytes = ReadBytes(file);
             ASSERT_GT(bytes.size(), 4u * 4096);
             std::memset(bytes.data() + 2 * 4096, 0xA5, 4096);  // page 3: a leaf of the table
             WriteBytes(file, bytes);
         }},
    };
    Prefs::Close();
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(file_);
        fs::remove(WithSuffix(file_, "-wal"));
        fs::remove(WithSuffix(file_, "-shm"));
        c.make(file_);
        const std::string before = ReadBytes(file_);
        const bool hadWal = fs::exists(WithSuffix(file_, "-wal"));
        const std::string walBefore = ReadBytes(WithSuffix(file_, "-wal"));
        const fs::path aside = WithSuffix(file_, Concat(".corrupt-", ++n));

        ErrorLog log;
        ASSERT_TRUE(Prefs::Open(file_));
        ASSERT_EQ(log.messages().size(), 1u);
        EXPECT_NE(log.messages()[0].find("Prefs:"), std::string::npos);
        EXPECT_NE(log.messages()[0].find(aside.string()), std::string::npos) << log.messages()[0];
        EXPECT_EQ(ReadBytes(aside), before);
        if (hadWal) {
            EXPECT_EQ(ReadBytes(WithSuffix(aside, "-wal")), walBefore);
        }

        EXPECT_EQ(Prefs::GetInt("key0", 5), 5);
        EXPECT_EQ(Prefs::GetString("a", "d"), "d");
        ASSERT_TRUE(Prefs::SetInt("fresh", 1));
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(file_));  // the fresh store is sound: nothing more moved aside
        EXPECT_EQ(Prefs::GetInt("fresh"), 1);
        EXPECT_FALSE(fs::exists(WithSuffix(file_, Concat(".corrupt-", n + 1))));
        Prefs::Close();
    }
    EXPECT_EQ(n, 4);
}

// The app's error log mirrors every error into prefs from its log hook, on whatever thread logged it.
// Prefs' own errors must not deadlock it, and writes from two threads must not corrupt each other.
TEST_F(PrefsTest, LogHookMayWritePrefsFromAnyThread) {
    int hook = AddLogHook([](std::string_view message, std::string_view, LogType type) {
        if (type == LogType::Error) Prefs::SetString("error_cache", message);
    });
    Prefs::Close();
    WriteBytes(file_, "not a database");
    ASSERT_TRUE(Prefs::Open(file_));  // logs the move-aside, which the hook stores in the fresh store
    EXPECT_NE(Prefs::GetString("error_cache").find("corrupt-1"), std::string::npos);

    std::thread other([] {
        for (int i = 0; i < 200; ++i) LogError(Concat("worker error ", i));
    });
    for (int i = 0; i < 200; ++i) EXPECT_TRUE(Prefs::SetInt(Concat("main", i), i));
    other.join();
    RemoveLogHook(hook);
    EXPECT_EQ(Prefs::GetString("error_cache"), "worker error 199");
    for (int i = 0; i < 200; ++i) EXPECT_EQ(Prefs::GetInt(Concat("main", i), -1), i);
}

TEST_F(PrefsTest, EmptyFileIsAFreshStore) {
    Prefs::Close();
    WriteBytes(file_, "");
    ErrorLog log;
    ASSERT_TRUE(Prefs::Open(file_));
    EXPECT_TRUE(log.messages().empty());
    EXPECT_TRUE(Prefs::SetInt("k", 1));
    EXPECT_FALSE(fs::exists(WithSuffix(file_, ".corrupt-1")));
}

TEST(PrefsOpen, FailsWithoutMovingAnythingWhenTheFolderIsMissing) {
    TempFolder folder;
    ErrorLog log;
    EXPECT_FALSE(Prefs::Open(folder.path() / "missing" / "prefs.sqlite"));
    EXPECT_EQ(log.messages().size(), 1u);
    EXPECT_EQ(Prefs::GetInt("k", 4), 4);
    EXPECT_FALSE(Prefs::SetInt("k", 1));
}

// A group's writes are read back at once, nested groups join the outer one, and only the outermost end makes
// them durable: a child killed inside a group leaves none of its writes, one killed after the end all.
TEST_F(PrefsTest, GroupedWritesLandTogetherOrNotAtAll) {
    {
        PrefsGroup outer;
        Prefs::SetInt("a", 1);
        {
            PrefsGroup inner;
            Prefs::SetString("b", "two");
            EXPECT_TRUE(Prefs::inGroup());
        }
        EXPECT_TRUE(Prefs::inGroup());
        EXPECT_EQ(Prefs::GetString("b"), "two");
        EXPECT_TRUE(Prefs::Save());  // deferred to the commit
    }
    EXPECT_FALSE(Prefs::inGroup());
    Reopen();
    EXPECT_EQ(Prefs::GetInt("a"), 1);
    EXPECT_EQ(Prefs::GetString("b"), "two");

    Prefs::Close();
    for (bool endFirst : {false, true}) {
        SCOPED_TRACE(endFirst);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (!Prefs::Open(file_)) _exit(2);
            PrefsGroup group;
            Prefs::SetInt("a", endFirst ? 30 : 20);
            Prefs::DeleteKey("b");
            {
                PrefsGroup nested;
                Prefs::SetInt("c", 3);
            }
            if (endFirst && !group.End()) _exit(3);
            kill(getpid(), SIGKILL);
            _exit(4);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        ASSERT_TRUE(Prefs::Open(file_));
        if (endFirst) {
            EXPECT_EQ(Prefs::GetInt("a"), 30);
            EXPECT_FALSE(Prefs::HasKey("b"));
            EXPECT_EQ(Prefs::GetInt("c"), 3);
        } else {
            EXPECT_EQ(Prefs::GetInt("a"), 1);
            EXPECT_EQ(Prefs::GetString("b"), "two");
            EXPECT_FALSE(Prefs::HasKey("c"));
        }
        Prefs::Close();
    }
}
