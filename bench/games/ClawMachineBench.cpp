// Goals: a refill draw (12 eggs of machine 1) and an egg opening under 5 µs; a machine save (12 eggs written
// to the SQLite preferences file) under 1 ms. All on the packaged tables.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/entry/SingletonRegistry.h"
#include "engine/base/Random.h"
#include "engine/testing/Harness.h"
#include "games/clawmachine/data/DollMgr.h"
#include "games/clawmachine/eggs/DollEggGrid.h"

namespace {

// A headless engine (prefs in a temporary folder) with DollMgr loaded.
struct Loaded {
    Loaded() {
        SingletonRegistry::ResetForTests();
        harness = std::make_unique<engine::testing::Harness>();
        DollMgr::inst().Init();
        engine::Random::InitState(1);
    }
    ~Loaded() {
        harness.reset();
        SingletonRegistry::ResetForTests();
    }
    std::unique_ptr<engine::testing::Harness> harness;
};

void BM_RefillDraw(benchmark::State& state) {
    Loaded loaded;
    DollMgr& mgr = DollMgr::inst();
    auto machine = mgr.GetMechine(1);
    for (auto _ : state) {
        std::vector<int> eggs = mgr.ProduceEggs(machine);
        benchmark::DoNotOptimize(eggs.data());
    }
    state.SetLabel("goal < 5 us");
}
BENCHMARK(BM_RefillDraw)->Unit(benchmark::kMicrosecond);

void BM_EggOpening(benchmark::State& state) {
    Loaded loaded;
    DollMgr& mgr = DollMgr::inst();
    int prizes = 0;
    mgr.OnCatchDoll.Add([&](DollMgr::DollPtr, bool) { ++prizes; });
    mgr.OnCatchItem.Add([&](int, int) { ++prizes; });
    int egg = 0;
    for (auto _ : state) mgr.CatchEgg(1 + egg++ % 4);
    benchmark::DoNotOptimize(prizes);
    state.SetLabel("goal < 5 us");
}
BENCHMARK(BM_EggOpening)->Unit(benchmark::kMicrosecond);

void BM_MachineSave(benchmark::State& state) {
    Loaded loaded;
    DollMgr& mgr = DollMgr::inst();
    DollEggGrid grid(1080);
    std::vector<DollMechineEggData> eggs;
    for (int i = 0; i < 12; ++i) {
        DollEggGridPoint p = grid.Position(i, engine::Random::Range(-30, 30), engine::Random::Range(-30, 30));
        eggs.push_back({1 + i % 4, {p.x + 0.37f * i, p.y - 0.11f * i}, i * 7 - 40});
    }
    for (auto _ : state) benchmark::DoNotOptimize(mgr.SaveMechine(1, eggs));
    state.SetLabel("goal < 1 ms");
}
BENCHMARK(BM_MachineSave)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
