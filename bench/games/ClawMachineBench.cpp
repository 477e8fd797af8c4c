// Goals: a refill draw (12 eggs of machine 1) and an egg opening under 5 µs; a machine save (12 eggs written
// to the SQLite preferences file) under 1 ms. All on the packaged tables. In the machine of the packaged
// template: a physics step while 15 eggs settle under 0.2 ms; a whole frame of the claw window at 1080 x 1920
// on the software renderer while 12 eggs settle under 8 ms of CPU.
// Measured here (release, a loaded machine): draw 0.27 us, opening 0.06 us, save 20 us, physics step 27 us;
// the frame 27-33 ms, over its goal: nearly all of it is the software renderer's blending of the machine's
// large pictures (glass, shine, panel, sign; ~5 ms of it the eggs' rotated copies).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/entry/ProjectEntry.h"
#include "core/entry/SingletonRegistry.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "engine/base/Random.h"
#include "engine/testing/Harness.h"
#include "games/clawmachine/data/DollMgr.h"
#include "games/clawmachine/claw/DollMechineComponent.h"
#include "games/clawmachine/eggs/DollEggFactor.h"
#include "games/clawmachine/eggs/DollEggGrid.h"
#include "games/clawmachine/windows/CatchDollWindow.h"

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


// The claw window on machine 1, portrait at 1080 x 1920, its eggs falling from a fresh refill.
struct OnScreen {
    explicit OnScreen(int eggs) {
        SingletonRegistry::ResetForTests();
        engine::testing::HarnessOptions options;
        options.logLevel = engine::LogLevel::Error;
        harness = std::make_unique<engine::testing::Harness>(options);
        engine::Random::InitState(1);
        engine::GameObject::Create("entry")->AddComponent<ProjectEntry>();
        harness->Step(1);
        DollMgr::inst().Init();
        DollMgr::inst().GetMechine(1)->fresh_count = eggs;
        CatchDollWindow::inst()->SetDataAndShow(1);
        harness->StepSeconds(0.5);
    }
    ~OnScreen() {
        harness.reset();
        SingletonRegistry::ResetForTests();
    }
    DollMechineComponent* machine() const {
        CatchDollWindow* w = CatchDollWindow::inst();
        return w ? w->mechine.Get() : nullptr;
    }
    DollEggFactor* factor() const {
        DollMechineComponent* m = machine();
        return m ? m->factor.Get() : nullptr;
    }
    // A new set of eggs at the top of their fall: the paid refill.
    void Refill() const { machine()->FreshMechine(); }
    std::unique_ptr<engine::testing::Harness> harness;
};

void BM_PhysicsStep15Eggs(benchmark::State& state) {
    OnScreen screen(15);
    if (!screen.factor() || screen.factor()->eggsScene.size() != 15u) {
        state.SkipWithError("no machine with 15 eggs");
        return;
    }
    engine::Physics2D::SetAutoSimulation(false);
    screen.Refill();
    int steps = 0;
    for (auto _ : state) {
        engine::Physics2D::Simulate(0.02f);
        // Only the settling is measured: new eggs before they come to rest.
        if (++steps == 60) {
            state.PauseTiming();
            screen.Refill();
            steps = 0;
            state.ResumeTiming();
        }
    }
    engine::Physics2D::SetAutoSimulation(true);
    state.SetLabel("goal < 0.2 ms");
}
BENCHMARK(BM_PhysicsStep15Eggs)->Unit(benchmark::kMicrosecond);

void BM_FrameWhileEggsSettle(benchmark::State& state) {
    OnScreen screen(12);
    if (!screen.factor() || screen.factor()->eggsScene.size() != 12u) {
        state.SkipWithError("no machine with 12 eggs");
        return;
    }
    screen.Refill();
    int frames = 0;
    for (auto _ : state) {
        screen.harness->Step();
        if (++frames == 90) {
            state.PauseTiming();
            screen.Refill();
            frames = 0;
            state.ResumeTiming();
        }
    }
    state.SetLabel("goal < 8 ms CPU");
}
BENCHMARK(BM_FrameWhileEggsSettle)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
