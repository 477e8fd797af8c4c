// Math question generators. Goals: one question < 50 us for every generator; reading and checking the
// packaged weight level file < 5 ms.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <type_traits>

#include "core/entry/SingletonRegistry.h"
#include "engine/base/Random.h"
#include "engine/resources/Resources.h"
#include "games/math/cube/CalCubeMgr.h"
#include "games/math/find/FindQuesionMgr.h"
#include "games/math/mulcal/MulCalGameQuesionMgr.h"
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

}  // namespace

BENCHMARK_MAIN();
