// Text lookups: every label of every screen goes through GetTxt (goal: under 1 µs a lookup).

#include <benchmark/benchmark.h>

#include "core/language/LanguageManager.h"
#include "core/entry/SingletonRegistry.h"
#include "engine/platform/Application.h"
#include "engine/testing/Harness.h"

namespace {

void BM_GetTxt(benchmark::State& state) {
    engine::testing::Harness harness;
    SingletonRegistry::ResetForTests();
    engine::Application::SetLanguageOverride(engine::SystemLanguage::Korean);
    LanguageManager& mgr = LanguageManager::inst();
    mgr.Init();
    const char* keys[] = {"气球", "在{0}中获胜{1}次", "分享内容", "斗兽棋"};
    std::size_t i = 0;
    for (auto _ : state) {
        // The mask cycles through the four keys, so the fifth lookup (i = 4) is back at index 0.
        // It works only while the number of keys is a power of two and the mask is one less.
        // Building the string counts towards the measured time.
        std::string text = mgr.GetTxt(keys[i++ & 3]);
        benchmark::DoNotOptimize(text);
    }
    SingletonRegistry::ResetForTests();
}
BENCHMARK(BM_GetTxt);

void BM_GetTxtMissingKey(benchmark::State& state) {
    engine::testing::Harness harness;
    SingletonRegistry::ResetForTests();
    LanguageManager& mgr = LanguageManager::inst();
    mgr.Init();
    for (auto _ : state) {
        // One fixed key throughout, so the time is that of the not-found path alone, to compare
        // with BM_GetTxt.
        std::string text = mgr.GetTxt("这一句不在表里");
        benchmark::DoNotOptimize(text);
    }
    SingletonRegistry::ResetForTests();
}
BENCHMARK(BM_GetTxtMissingKey);

}  // namespace

BENCHMARK_MAIN();
