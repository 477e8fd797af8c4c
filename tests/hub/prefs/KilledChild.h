#pragma once
// Runs `play` in a child process on the test's behalf; `play` ends by killing itself with SIGKILL. The test
// fails unless the child died of exactly that signal (any other end: its exit code is reported). Both the child
// and the test after it run the harness on the same data folder.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/testing/QuietFork.h"
#include "tests/hub/HubFixture.h"

// A quiet landscape harness whose preferences live in `data`.
inline engine::testing::HarnessOptions OnData(const std::filesystem::path& data) {
    engine::testing::HarnessOptions options = HubFixture::Landscape();
    options.dataDir = data;
    options.logLevel = engine::LogLevel::Silent;
    return options;
}

inline void RunKilledChild(const std::function<void()>& play) {
    pid_t child = engine::testing::QuietFork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        play();
        _exit(3);  // play did not kill itself
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child exited with " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
}
