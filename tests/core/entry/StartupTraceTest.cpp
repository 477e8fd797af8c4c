// The real app, run headless for three frames, writes its start-up trace; twice on one data folder, only the
// first run is a first start.

#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/BramblyEntry.h"
#include "core/StartupSteps.h"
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

std::vector<std::string> Expected(bool firstStart) {
    // A slot's entry: its name, followed by " skipped" while no subsystem fills it.
    auto slot = [](const std::string& name) { return StartupSteps::IsFilled(name) ? name : name + " skipped"; };
    std::vector<std::string> steps = {
        "DoInitAppAwake",          "baseEntry",          "TargetFrame",
        "ThreadAsynManager::inst", slot("UIManager::Init"), slot("SoundManager::Init"),
        slot("ShakeManager::Init"), "MoneyManager::Init", "LanguageManager::Init",
    };
    if (firstStart) steps.push_back("FirstInit");
    steps.push_back("DoInit");
    steps.push_back("BramblyEntry.inst");
    for (int i = 1; i < BramblyEntry::kDoInitStepCount; ++i)
        steps.push_back(slot(BramblyEntry::kDoInitSteps[i]));
    return steps;
}

TEST(StartupTrace, TheAppStartsInOrderAndOnlyOnceAsAFirstStart) {
    engine::testing::TempDir dir;
    for (bool first : {true, false}) {
        auto trace = dir.path() / (first ? "first.txt" : "second.txt");
        ASSERT_EQ(RunApp({"--headless", "--frames", "3", "--log-level", "error", "--data-dir",
                          (dir.path() / "data").string(), "--trace", trace.string()}),
                  0);
        EXPECT_EQ(Lines(trace), Expected(first)) << (first ? "first start" : "second start");
    }
}

TEST(StartupTrace, BadOverridesAreRefused) {
    EXPECT_EQ(RunApp({"--headless", "--frames", "1", "--platform", "9"}), 2);
    EXPECT_EQ(RunApp({"--headless", "--frames", "1", "--is-test", "yes"}), 2);
}

}  // namespace
