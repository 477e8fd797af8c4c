/*
 * Checks how the data folder's default is derived from the environment, and that Get returns the
 * folder given to Set and recreates it after removal.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/storage/DataFolder.h"
#include "tests/engine/storage/TempFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Sets or unsets an environment variable and restores it when it goes.
class EnvGuard {
 public:
    EnvGuard(const char* name, const char* value) : name_(name) {
        // Copied before the change below, since setenv or unsetenv may invalidate the pointer
        // getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~EnvGuard() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
    // Not copied, so the name must outlive the guard; string literals do.
    const char* name_;
    // Empty optional means the variable was unset, which differs from set to "".
    std::optional<std::string> old_;
};

}  // namespace

TEST(DataFolder, DefaultFollowsXdgDataHome) {
    EnvGuard home("HOME", "/home/kid");
    struct Case {
        const char* xdg;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/xdg", "/data/xdg/brambly"},
        {nullptr, "/home/kid/.local/share/brambly"},
        {"", "/home/kid/.local/share/brambly"},
        {"relative/dir", "/home/kid/.local/share/brambly"},  // ignored, as the XDG rules ask
    };
    for (const auto& c : cases) {
        // Scoped to one iteration, so each case starts from the original environment.
        EnvGuard xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(DataFolder::DefaultFor("brambly"), fs::path(c.expected)) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(DataFolder, GetCreatesTheFolderWhenMissing) {
    TempFolder temp;
    // Two nested levels, so creating just the last directory would not be enough.
    const fs::path folder = temp.path() / "a" / "b";
    DataFolder::Set(folder);
    EXPECT_EQ(DataFolder::Get(), folder);
    EXPECT_TRUE(fs::is_directory(folder));

    fs::remove_all(temp.path() / "a");  // removed while the app runs: made again on the next Get
    EXPECT_EQ(DataFolder::Get(), folder);
    EXPECT_TRUE(fs::is_directory(folder));
}
