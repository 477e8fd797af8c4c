// Whole-process start-up and the idle cost of the home screen, measured on the real binary.
// Goals: interactive from process start (the first frame run with the home screen on top and bound) in under
// 150 ms in an X11 window under Xvfb, and headless at most 5 x an empty SDL program that opens a window of the
// same size and presents once, the two run side by side; a still home screen under 1 % of a core under Xvfb.
// "Interactive" is when the app's trace file is closed: it is written right after the first frame. The empty
// program is timed to its exit; the app's exit is reported too (app_exit_ms).
// The Xvfb cases skip where Xvfb is not installed.

#include <benchmark/benchmark.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 10;

// The environment of this process with some variables set.
class Environment {
public:
    explicit Environment(std::vector<std::string> set) {
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            const std::string name = entry.substr(0, entry.find('='));
            const bool replaced = std::any_of(set.begin(), set.end(),
                                              [&](const std::string& s) { return s.rfind(name + "=", 0) == 0; });
            if (!replaced) entries_.push_back(entry);
        }
        for (auto& s : set) entries_.push_back(std::move(s));
        for (auto& s : entries_) pointers_.push_back(s.data());
        pointers_.push_back(nullptr);
    }
    char** get() { return pointers_.data(); }

private:
    std::vector<std::string> entries_;
    std::vector<char*> pointers_;
};

std::optional<pid_t> Spawn(std::vector<std::string> args, Environment& env) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), env.get()) != 0) return std::nullopt;
    return pid;
}

double MillisecondsSince(Clock::time_point began) {
    return std::chrono::duration<double, std::milli>(Clock::now() - began).count();
}

// Milliseconds from spawn to a clean exit, or nothing when the program failed.
std::optional<double> TimeRun(std::vector<std::string> args, Environment& env) {
    const auto began = Clock::now();
    const auto pid = Spawn(std::move(args), env);
    if (!pid) return std::nullopt;
    int status = 0;
    waitpid(*pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return MillisecondsSince(began);
}

struct AppTimes {
    double interactive = 0;  // spawn to the trace file closed after the first frame
    double exited = 0;
};

// One app run: when its trace file in `dir` was closed after writing, and when it exited cleanly.
std::optional<AppTimes> TimeAppRun(std::vector<std::string> args, Environment& env, const fs::path& dir) {
    const int watch = inotify_init1(IN_CLOEXEC);
    if (watch < 0 || inotify_add_watch(watch, dir.c_str(), IN_CLOSE_WRITE) < 0) {
        if (watch >= 0) close(watch);
        return std::nullopt;
    }
    AppTimes times;
    const auto began = Clock::now();
    const auto pid = Spawn(std::move(args), env);
    bool traced = false;
    while (pid && !traced) {
        pollfd fd{watch, POLLIN, 0};
        if (poll(&fd, 1, 5000) <= 0) break;
        alignas(inotify_event) char buffer[4096];
        const ssize_t n = read(watch, buffer, sizeof buffer);
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0 && std::string(event->name) == "trace.txt") {
                times.interactive = MillisecondsSince(began);
                traced = true;
            }
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    close(watch);
    if (!pid) return std::nullopt;
    int status = 0;
    waitpid(*pid, &status, 0);
    times.exited = MillisecondsSince(began);
    if (!traced || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return times;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

fs::path Scratch(const char* name) {
    const fs::path dir = fs::temp_directory_path() / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// The app run for one frame on a data folder that has started once before, as a child's second start.
std::vector<std::string> AppArgs(const fs::path& dir, bool headless) {
    std::vector<std::string> args = {BRAMBLY_APP_BINARY, "--frames", "1", "--log-level", "silent", "--data-dir",
                                     (dir / "data").string(), "--trace", (dir / "trace.txt").string()};
    if (headless) args.insert(args.begin() + 1, "--headless");
    return args;
}

bool ReachedHome(const fs::path& dir) {
    std::ifstream in(dir / "trace.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str().find("MainPanel::Show") != std::string::npos;
}

// A virtual X display for the window cases, up as long as the object lives.
class VirtualDisplay {
public:
    VirtualDisplay() {
        const fs::path xvfb = "/usr/bin/Xvfb";
        if (!fs::exists(xvfb)) return;
        name_ = ":" + std::to_string(500 + getpid() % 400);
        Environment env({});
        auto pid = Spawn({xvfb.string(), name_, "-screen", "0", "1920x1080x24", "-nolisten", "tcp"}, env);
        if (!pid) return;
        pid_ = *pid;
        const fs::path socket = "/tmp/.X11-unix/X" + name_.substr(1);
        for (int i = 0; i < 100 && !fs::exists(socket); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!fs::exists(socket)) name_.clear();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    ~VirtualDisplay() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    bool up() const { return !name_.empty(); }
    Environment Env() const {
        return Environment({"DISPLAY=" + name_, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
    }

private:
    std::string name_;
    pid_t pid_ = -1;
};

VirtualDisplay& Display() {
    static VirtualDisplay display;
    return display;
}

// Runs the app and the empty program alternately and reports the medians (app interactive, empty) as counters;
// none when a run failed or the home screen never showed.
std::optional<std::pair<double, double>> AlternateWithEmpty(benchmark::State& state, const fs::path& dir,
                                                            bool headless, Environment& env,
                                                            const std::vector<std::string>& emptyArgs) {
    std::vector<double> app, appExit, empty;
    for (auto _ : state) {
        for (int i = 0; i < kRuns; ++i) {
            const auto a = TimeAppRun(AppArgs(dir, headless), env, dir);
            const auto e = TimeRun(emptyArgs, env);
            if (!a || !e) {
                state.SkipWithError("a run failed");
                return std::nullopt;
            }
            app.push_back(a->interactive);
            appExit.push_back(a->exited);
            empty.push_back(*e);
        }
    }
    if (!ReachedHome(dir)) {
        state.SkipWithError("the home screen never showed");
        return std::nullopt;
    }
    state.counters["app_ms"] = Median(app);
    state.counters["app_exit_ms"] = Median(appExit);
    state.counters["empty_sdl_ms"] = Median(empty);
    return std::pair{Median(app), Median(empty)};
}

// Headless: the app against the empty program, alternating, on the same 1920 x 1080 surface size.
void BM_StartupAgainstEmptySdl(benchmark::State& state) {
    const fs::path dir = Scratch("brambly-startup-bench");
    Environment env({"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
    if (!TimeRun(AppArgs(dir, true), env)) return state.SkipWithError("the app failed");
    const auto medians = AlternateWithEmpty(state, dir, true, env, {BRAMBLY_EMPTY_SDL_BINARY, "1920", "1080"});
    if (medians) state.counters["ratio"] = medians->first / medians->second;
}
BENCHMARK(BM_StartupAgainstEmptySdl)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// In a window under Xvfb, against the empty program's window of the same 960 x 540.
void BM_StartupInXvfbWindow(benchmark::State& state) {
    if (!Display().up()) return state.SkipWithError("no Xvfb");
    const fs::path dir = Scratch("brambly-startup-xvfb-bench");
    Environment env = Display().Env();
    if (!TimeRun(AppArgs(dir, false), env)) return state.SkipWithError("the app failed");
    AlternateWithEmpty(state, dir, false, env, {BRAMBLY_EMPTY_SDL_BINARY, "960", "540"});
}
BENCHMARK(BM_StartupInXvfbWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Processor time of a process so far, in seconds: the run time of each of its threads, in nanoseconds (the
// tick counts of /proc/PID/stat are too coarse for a share of 1 %).
std::optional<double> CpuSeconds(pid_t pid) {
    const fs::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    double total = 0;
    bool any = false;
    for (const auto& task : fs::directory_iterator(tasks, error)) {
        std::ifstream in(task.path() / "schedstat");
        unsigned long long ns = 0;
        if (in >> ns) {
            total += static_cast<double>(ns) / 1e9;
            any = true;
        }
    }
    if (!any) return std::nullopt;
    return total;
}

// The home screen left alone in its window: the share of one core it takes once started.
void BM_StillHomeScreenInXvfb(benchmark::State& state) {
    if (!Display().up()) return state.SkipWithError("no Xvfb");
    const fs::path dir = Scratch("brambly-still-home-bench");
    Environment env = Display().Env();
    const auto pid = Spawn({BRAMBLY_APP_BINARY, "--log-level", "silent", "--data-dir", (dir / "data").string()}, env);
    if (!pid) return state.SkipWithError("cannot start the app");
    std::this_thread::sleep_for(std::chrono::seconds(2));  // start-up and the opening animations
    double share = 0;
    for (auto _ : state) {
        const auto cpu0 = CpuSeconds(*pid);
        const auto wall0 = Clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(5));
        const auto cpu1 = CpuSeconds(*pid);
        const double wall = std::chrono::duration<double>(Clock::now() - wall0).count();
        if (!cpu0 || !cpu1) {
            state.SkipWithError("the app ended");
            break;
        }
        share = (*cpu1 - *cpu0) / wall * 100.0;
    }
    kill(*pid, SIGTERM);
    int status = 0;
    waitpid(*pid, &status, 0);
    state.counters["core_percent"] = share;
}
BENCHMARK(BM_StillHomeScreenInXvfb)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
