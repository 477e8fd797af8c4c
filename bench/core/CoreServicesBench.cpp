// Core services. Goals: a cached SpriteDataMgr::GetSprite < 1 us; SoundManager::PlaySe of a loaded clip
// with 8 busy sources < 20 us.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/entry/SingletonRegistry.h"
#include "core/audio/SoundManager.h"
#include "core/assets/SpriteDataMgr.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/EffectChannels.h"
#include "engine/resources/Resources.h"
#include "engine/testing/Harness.h"

namespace {

void BM_GetSpriteCached(benchmark::State& state) {
    engine::testing::Harness harness({.width = 64, .height = 64});
    SingletonRegistry::ResetForTests();
    auto& catalogue = SpriteDataMgr::inst();
    catalogue.Reset("findOut/findOut_sprites");
    catalogue.Add("ele/otherGame_sprites");
    if (!catalogue.GetSprite("cat")) state.SkipWithError("no sprite \"cat\" in the packaged catalogue");
    for (auto _ : state) benchmark::DoNotOptimize(catalogue.GetSprite("cat"));
    state.counters["rows"] = static_cast<double>(catalogue.sps.size());
    SingletonRegistry::ResetForTests();
}
BENCHMARK(BM_GetSpriteCached);

void BM_PlaySeWithEightBusySources(benchmark::State& state) {
    engine::testing::Harness harness({.width = 64, .height = 64});
    SingletonRegistry::ResetForTests();
    SoundManager* sound = SoundManager::inst();
    sound->Init(true);
    auto loop = engine::Resources::Load<engine::AudioClip>("sound/bgm0");
    auto click = engine::Resources::Load<engine::AudioClip>("sound/0");
    for (int i = 0; i < 8; ++i) sound->PlaySe(loop, true);
    // Each round plays the click on the ninth source and stops it again, so the ninth stays the free one.
    for (auto _ : state) {
        sound->PlaySe(click);
        sound->StopSe(click);
    }
    state.counters["sources"] = sound->effectSourceCount();
    engine::EffectChannels::StopAll();
    SingletonRegistry::ResetForTests();
}
BENCHMARK(BM_PlaySeWithEightBusySources)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
