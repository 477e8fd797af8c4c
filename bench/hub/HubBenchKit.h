#pragma once
// What the hub's benchmarks share: the landscape screen they run on, and the timing of a call from cold,
// each iteration on a fresh run of its own with only the call itself timed.

#include <benchmark/benchmark.h>

#include <memory>

#include "core/entry/SingletonRegistry.h"
#include "engine/testing/Harness.h"

inline engine::testing::HarnessOptions BenchLandscape() {
    engine::testing::HarnessOptions options;
    options.width = 1920;
    options.height = 1080;
    options.logLevel = engine::LogLevel::Error;
    return options;
}

// `start` makes the fresh run (returning its harness) untimed; `call` is timed.
template <class Start, class Call>
void TimeOnFreshRuns(benchmark::State& state, Start start, Call call) {
    for (auto _ : state) {
        state.PauseTiming();
        SingletonRegistry::ResetForTests();
        std::unique_ptr<engine::testing::Harness> run = start();
        state.ResumeTiming();
        call();
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
    SingletonRegistry::ResetForTests();
}
