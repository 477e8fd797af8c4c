// Math question generators and game screens, release and headless. Goals: one question < 50 us for every
// generator; reading and checking the packaged weight level file < 5 ms; the host panel's opening with its
// game < 30 ms of CPU; a whole frame of five sorting balloons and of the Hard cube pile at 1920 x 1080 on the
// software renderer < 8 ms.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <type_traits>

#include "core/entry/ProjectEntry.h"
#include "core/entry/SingletonRegistry.h"
#include "engine/base/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "games/math/cube/CalCubeMgr.h"
#include "games/math/find/FindQuesionMgr.h"
#include "games/math/host/OtherGamePanel.h"
#include "games/math/mulcal/MulCalGameQuesionMgr.h"
#include "games/math/sort/SortGameUI.h"
#include "games/math/sort/SortQuesionMgr.h"
#include "games/math/weight/WeightLvlMgr.h"
#include "games/math/weight/WeightQuesionMgr.h"

namespace {

void UsePackagedContent() {
    engine::Resources::SetRoot(std::filesystem::path(BRAMBLY_SOURCE_DIR) / "content");
    engine::Resources::UnloadAll();
}

// Questions of a run at the given difficulty; the run starts over every 256 questions, as a replay does, so
// the time includes handing questions back to the pool.
template <typename Mgr>
void BM_Question(benchmark::State& state) {
    SingletonRegistry::ResetForTests();
    UsePackagedContent();
    if constexpr (std::is_same_v<Mgr, WeightQuesionMgr>) WeightQuesionMgr::Init();
    engine::Random::InitState(7);
    Mgr mgr;
    const auto hard = static_cast<CalGameHardType>(state.range(0));
    mgr.Reset(CalGameModeType::Extrain, hard);
    int index = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mgr.GetAns(index));
        if (++index == 256) {
            mgr.Reset(CalGameModeType::Extrain, hard);
            index = 0;
        }
    }
}
BENCHMARK(BM_Question<CalCubeMgr>)->Arg(0)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Question<MulCalGameQuesionMgr>)->Arg(0)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Question<FindQuesionMgr>)->Arg(0)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Question<SortQuesionMgr>)->Arg(0)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Question<WeightQuesionMgr>)->Arg(0)->Arg(3)->Unit(benchmark::kMicrosecond);

// What a weight view's creation does: the file read again, parsed and every puzzle checked.
void BM_WeightLevelFileLoad(benchmark::State& state) {
    SingletonRegistry::ResetForTests();
    UsePackagedContent();
    for (auto _ : state) {
        WeightLvlMgr::inst().Init();
        benchmark::DoNotOptimize(WeightLvlMgr::inst().lvls.size());
    }
}
BENCHMARK(BM_WeightLevelFileLoad)->Unit(benchmark::kMillisecond);

engine::testing::HarnessOptions Landscape() {
    engine::testing::HarnessOptions options;
    options.width = 1920;
    options.height = 1080;
    options.logLevel = engine::LogLevel::Error;
    return options;
}

// The host opened for a game, as the hub opens it: its layout and the game's loaded, copied, bound, started.
void BM_HostOpen(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        SingletonRegistry::ResetForTests();
        auto harness = std::make_unique<engine::testing::Harness>(Landscape());
        engine::GameObject::Create("entry")->AddComponent<ProjectEntry>();
        harness->Step(1);
        state.ResumeTiming();
        OtherGamePanel::inst()->SetDataAndShow(static_cast<OperationGameType>(state.range(0)),
                                               CalGameModeType::Extrain, CalGameHardType::Hard, true);
        state.PauseTiming();
        harness.reset();
        state.ResumeTiming();
    }
    SingletonRegistry::ResetForTests();
}
BENCHMARK(BM_HostOpen)->Arg(6)->Arg(7)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(10)->MeasureProcessCPUTime();

// A whole frame of a game on screen at Hard: updated, laid out and drawn.
void BM_GameFrame(benchmark::State& state) {
    SingletonRegistry::ResetForTests();
    {
        engine::testing::Harness harness(Landscape());
        engine::GameObject::Create("entry")->AddComponent<ProjectEntry>();
        harness.Step(1);
        engine::Random::InitState(7);
        OtherGamePanel* host = OtherGamePanel::inst();
        host->SetDataAndShow(static_cast<OperationGameType>(state.range(0)), CalGameModeType::Extrain,
                             CalGameHardType::Hard, true);
        harness.StepSeconds(1.0);  // the slide in and the balloons' appear
        for (auto _ : state) harness.Step(1);
        if (auto* sort = dynamic_cast<SortGameUI*>(host->gameUI.Get()))
            state.counters["balloons"] = static_cast<double>(sort->balls.size());
    }
    SingletonRegistry::ResetForTests();
}
BENCHMARK(BM_GameFrame)->Arg(7)->Arg(8)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
