// English data. Goals: EnglishGameMgr::Init on the packaged tables < 5 ms; GetStars() after a change < 20 us.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/entry/SingletonRegistry.h"
#include "core/table/OtherGame.h"
#include "engine/resources/Resources.h"
#include "engine/testing/Harness.h"
#include "games/english/data/EnglishGameMgr.h"
#include "games/english/data/EnglishGameType.h"

namespace {

using G = EnglishGameType;

void UsePackagedContent() {
    engine::Resources::SetRoot(std::filesystem::path(BRAMBLY_SOURCE_DIR) / "content");
    engine::Resources::UnloadAll();
}

void ListEnglishGames() {
    for (auto& row : OtherGameList::inst().list)
        if (row->id >= G::LearnUnit && row->id <= G::WriteNumber) row->available = 1;
}

// From nothing loaded: the tables read and parsed, the letters, words and groups indexed, the saved state read.
void BM_EnglishInit(benchmark::State& state) {
    engine::testing::Harness harness;
    UsePackagedContent();
    for (auto _ : state) {
        state.PauseTiming();
        SingletonRegistry::ResetForTests();
        engine::Resources::UnloadAll();
        state.ResumeTiming();
        EnglishGameMgr::inst().Init();
    }
    SingletonRegistry::ResetForTests();
}
BENCHMARK(BM_EnglishInit)->Unit(benchmark::kMillisecond);

// Every star game's sum marked stale, as after a change in each, then the total summed again.
void BM_GetStarsAfterAChange(benchmark::State& state) {
    SingletonRegistry::ResetForTests();
    engine::testing::Harness harness;
    UsePackagedContent();
    ListEnglishGames();
    auto& mgr = EnglishGameMgr::inst();
    mgr.Init();
    mgr.ChangeStar(G::GuestWord, 2, 3, 5, false);
    for (auto _ : state) {
        for (int game : {G::ListenUnit, G::WriteUnit, G::FindUnit, G::ListenWord, G::PicWordGame, G::GuestWord})
            mgr.kownedStar[game] = -1;
        benchmark::DoNotOptimize(mgr.GetStars());
    }
    SingletonRegistry::ResetForTests();
}
BENCHMARK(BM_GetStarsAfterAChange)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
