// Prefs on a real file: one SetInt is a full transaction through the WAL (goal: median < 50 us).
// The store lives beside the benchmark binary, i.e. on the build disk, never on a RAM-backed /tmp.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A fresh store in a folder of its own, removed afterwards.
class BenchStore {
 public:
    BenchStore() {
        std::error_code ec;
        fs::path base = fs::read_symlink("/proc/self/exe", ec).parent_path();
        if (ec) base = fs::temp_directory_path();
        std::string pattern = (base / "prefs-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        folder_ = pattern;
        ok_ = Prefs::Open(folder_ / "prefs.sqlite");
        // Other keys around, as in a played-in install.
        for (int i = 0; ok_ && i < 500; ++i) Prefs::SetString(Concat("Brambly_key_", i), std::string(40, 'x'));
    }
    ~BenchStore() {
        Prefs::Close();
        std::error_code ec;
        if (!folder_.empty()) fs::remove_all(folder_, ec);
    }
    bool ok() const { return ok_; }

 private:
    fs::path folder_;
    bool ok_ = false;
};

void ReportLatencies(benchmark::State& state, std::vector<double>& micros) {
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["max_us"] = micros.back();
}

void BM_PrefsSetInt(benchmark::State& state) {
    BenchStore store;
    if (!store.ok()) return state.SkipWithError("cannot open the store");
    std::vector<double> micros;
    micros.reserve(1 << 16);
    int value = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        bool ok = Prefs::SetInt("Brambly_Moneys_count", ++value);
        auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ok);
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    ReportLatencies(state, micros);
}
BENCHMARK(BM_PrefsSetInt)->Unit(benchmark::kMicrosecond);

void BM_PrefsGetInt(benchmark::State& state) {
    BenchStore store;
    if (!store.ok()) return state.SkipWithError("cannot open the store");
    Prefs::SetInt("Brambly_Moneys_count", 42);
    for (auto _ : state) benchmark::DoNotOptimize(Prefs::GetInt("Brambly_Moneys_count"));
}
BENCHMARK(BM_PrefsGetInt)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
