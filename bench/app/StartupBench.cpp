// Whole-process start-up: the app run headless for one frame, from exec to exit.
// Goal: < 100 ms (an empty SDL program on the dummy driver takes ~18 ms on the reference machine).

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>

extern char** environ;

namespace {

void BM_AppStartToFirstFrame(benchmark::State& state) {
    std::string data = (std::filesystem::temp_directory_path() / "brambly-startup-bench").string();
    const char* argv[] = {BRAMBLY_APP_BINARY, "--headless", "--frames", "1", "--log-level", "silent",
                          "--data-dir", data.c_str(), nullptr};
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
            state.SkipWithError("cannot start the app");
            return;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the app failed");
            return;
        }
    }
}
BENCHMARK(BM_AppStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
