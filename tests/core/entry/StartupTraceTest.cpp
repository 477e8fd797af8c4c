// The real app, run headless for three frames, writes its start-up trace; twice on one data folder, only the
// first run is a first start. Its first frame is landscape.

#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/BramblyEntry.h"
#include "engine/testing/TempDir.h"

extern char** environ;

namespace {

int RunApp(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string program = BRAMBLY_APP;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (auto& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The steps in order, without the " skipped" of slots nobody filled: which slots the app fills depends on
// the libraries it links, which this test does not.
std::vector<std::string> Expected(bool firstStart) {
    std::vector<std::string> steps = {
        "DoInitAppAwake",          "baseEntry",          "TargetFrame",        "ThreadAsynManager::inst",
        "UIManager::Init",         "SoundManager::Init", "ShakeManager::Init", "MoneyManager::Init",
        "LanguageManager::Init",
    };
    if (firstStart) steps.push_back("FirstInit");
    steps.push_back("DoInit");
    for (int i = 0; i < BramblyEntry::kDoInitStepCount; ++i) steps.push_back(BramblyEntry::kDoInitSteps[i]);
    return steps;
}

std::vector<std::string> Names(std::vector<std::string> lines) {
    for (auto& line : lines)
        if (line.ends_with(" skipped")) line.resize(line.size() - 8);
    return lines;
}

TEST(StartupTrace, TheAppStartsInOrderAndOnlyOnceAsAFirstStart) {
    engine::testing::TempDir dir;
    for (bool first : {true, false}) {
        auto trace = dir.path() / (first ? "first.txt" : "second.txt");
        ASSERT_EQ(RunApp({"--headless", "--frames", "3", "--log-level", "error", "--data-dir",
                          (dir.path() / "data").string(), "--trace", trace.string()}),
                  0);
        std::vector<std::string> lines = Lines(trace);
        EXPECT_EQ(Names(lines), Expected(first)) << (first ? "first start" : "second start");
        // Steps done in place are never skipped; the core's own slots are filled whenever the core is linked.
        for (const auto& line : lines)
            for (const char* own : {"MoneyManager::Init", "LanguageManager::Init", "DoInit", "BramblyEntry.inst"})
                EXPECT_NE(line, std::string(own) + " skipped");
    }
}

TEST(StartupTrace, TheAppOpensLandscape) {
    engine::testing::TempDir dir;
    auto shot = dir.path() / "first.png";
    ASSERT_EQ(RunApp({"--headless", "--frames", "1", "--log-level", "error", "--data-dir",
                      (dir.path() / "data").string(), "--screenshot", shot.string()}),
              0);
    // The PNG header's width and height, big-endian after the signature and the chunk's length and type.
    std::ifstream in(shot, std::ios::binary);
    unsigned char header[24] = {};
    ASSERT_TRUE(in.read(reinterpret_cast<char*>(header), sizeof header));
    auto at = [&](int i) { return header[i] << 24 | header[i + 1] << 16 | header[i + 2] << 8 | header[i + 3]; };
    EXPECT_EQ(at(16), 1920);
    EXPECT_EQ(at(20), 1080);
}

TEST(StartupTrace, BadOverridesAreRefused) {
    EXPECT_EQ(RunApp({"--headless", "--frames", "1", "--platform", "9"}), 2);
    EXPECT_EQ(RunApp({"--headless", "--frames", "1", "--is-test", "yes"}), 2);
}

}  // namespace
