// The hub catalogue and game kit (goals: OtherGameMgr::Init under 1 ms; the result window's first open,
// layout included, under 30 ms of CPU and each later open under 5 ms; a difficulty list's rows under 0.2 ms).

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/hub/HubBenchKit.h"
#include "core/entry/ProjectEntry.h"
#include "core/entry/SingletonRegistry.h"
#include "core/pools/ObjectPoolManager.h"
#include "core/table/OtherGame.h"
#include "core/table/OtherGameGroup.h"
#include "core/table/OtherGameHardUnlock.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "hub/catalogue/OtherGameMgr.h"
#include "hub/levels/CommonLvlRows.h"
#include "hub/windows/CommonPassWindow.h"
#include "hub/wrap/OtherGameWrap.h"
#include "ui/window/WindowManager.h"

namespace {

// The catalogue over its three tables, as read at start-up; the tables themselves are read before (the
// hub's start-up finds them loaded by the badge and task set-up).
void BM_OtherGameMgrInit(benchmark::State& state) {
    SingletonRegistry::ResetForTests();
    {
        engine::testing::Harness harness(BenchLandscape());
        OtherGameList::inst();
        OtherGameGroupList::inst();
        OtherGameHardUnlockList::inst();
        for (auto _ : state) {
            OtherGameMgr mgr;
            mgr.Init();
            benchmark::DoNotOptimize(mgr.groupsGames.size());
        }
    }
    SingletonRegistry::ResetForTests();
}
BENCHMARK(BM_OtherGameMgrInit)->Unit(benchmark::kMicrosecond);

// The same from cold tables: the three table files read and parsed too.
void BM_OtherGameMgrInitWithTables(benchmark::State& state) {
    TimeOnFreshRuns(
        state, [] { return std::make_unique<engine::testing::Harness>(BenchLandscape()); },
        [] { OtherGameMgr::inst().Init(); });
}
BENCHMARK(BM_OtherGameMgrInitWithTables)->Unit(benchmark::kMicrosecond);

// The first SetDataAndShow of a run: the packaged layout loaded, instantiated and bound, then shown.
void BM_ResultWindowFirstOpen(benchmark::State& state) {
    TimeOnFreshRuns(
        state,
        [] {
            auto harness = std::make_unique<engine::testing::Harness>(BenchLandscape());
            engine::GameObject::Create("entry")->AddComponent<ProjectEntry>();
            harness->Step(1);
            return harness;
        },
        [] { CommonPassWindow::inst()->SetDataAndShow(0.8f); });
}
BENCHMARK(BM_ResultWindowFirstOpen)->Unit(benchmark::kMillisecond)->Iterations(20);

// Later opens of the kept instance.
void BM_ResultWindowOpenAgain(benchmark::State& state) {
    SingletonRegistry::ResetForTests();
    {
        engine::testing::Harness harness(BenchLandscape());
        engine::GameObject::Create("entry")->AddComponent<ProjectEntry>();
        harness.Step(1);
        CommonPassWindow* pass = CommonPassWindow::inst();
        pass->SetDataAndShow(0.8f);
        harness.Step(1);
        for (auto _ : state) {
            pass->SetDataAndShow(0.8f);
            state.PauseTiming();
            pass->Hide();
            state.ResumeTiming();
        }
    }
    SingletonRegistry::ResetForTests();
}
BENCHMARK(BM_ResultWindowOpenAgain)->Unit(benchmark::kMicrosecond);

// A difficulty list's rows, their records given back to the pool each time as the launcher does.
void BM_DifficultyRows(benchmark::State& state) {
    SingletonRegistry::ResetForTests();
    {
        engine::testing::Harness harness(BenchLandscape());
        OtherGameMgr::inst().Init();
        auto& pool = ObjectPoolManager::inst();
        for (auto _ : state) {
            auto rows = CommonLvlRows::BuildHardRows(OtherGameType::FindSame, OtherGameWrap::CommondHardTitleKey);
            benchmark::DoNotOptimize(rows.data());
            pool.ReturnAllObjes<CommonLvlData>();
        }
    }
    SingletonRegistry::ResetForTests();
}
BENCHMARK(BM_DifficultyRows)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
