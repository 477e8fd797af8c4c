// Goals: a currency change with its save under 50 µs (median), a 1,000-row table read under 5 ms, a raise
// to 100 listeners under 20 µs.

#include <benchmark/benchmark.h>

#include <any>
#include <string>
#include <vector>

#include "core/events/EventBroader.h"
#include "core/economy/MoneyManager.h"
#include "core/entry/SingletonRegistry.h"
#include "core/data/TableList.h"
#include "core/table/Task.h"
#include "engine/testing/Harness.h"

namespace {

// AddMoney writes the whole currency map to the SQLite preferences file before it returns.
void BM_AddMoneyWithSave(benchmark::State& state) {
    engine::testing::Harness harness;
    SingletonRegistry::ResetForTests();
    auto& money = MoneyManager::inst();
    money.Init();
    // Gives two other currencies a balance first, so the map written by each timed call holds more
    // than the one entry being changed.
    money.AddMoney(1, MoneyManager::Tool);
    money.AddMoney(1, MoneyManager::DollCoin);
    for (auto _ : state) money.AddMoney(1, MoneyManager::Money1);
    state.SetLabel("goal: median < 50 us");
    SingletonRegistry::ResetForTests();
}
// Each of the five repetitions yields its own mean time per call, and only the aggregates over
// those five are printed, so the median to hold against the goal is a median of means, not of
// single calls.
BENCHMARK(BM_AddMoneyWithSave)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

std::string TaskTableText(int rows) {
    std::string text = "{\n  \"list\": [\n";
    for (int i = 0; i < rows; ++i) {
        // Ids run on from 1000 without repeats, while types cycle through 1 to 18: row 17 gets
        // type 18 and row 18 is back at type 1.
        text += "    {\"id\": " + std::to_string(1000 + i) + ", \"type\": " + std::to_string(1 + i % 18) +
                ", \"value\": " + std::to_string(1 + i) + ", \"rewardId\": 20001, \"rewardCount\": 10, \"value2\": 1}";
        // JSON allows no comma after the last element, so the final row ends with a bare newline.
        text += i + 1 < rows ? ",\n" : "\n";
    }
    return text + "  ]\n}\n";
}

void BM_TableOf1000Rows(benchmark::State& state) {
    // Built once outside the loop, so only the parsing is timed.
    const std::string text = TaskTableText(1000);
    for (auto _ : state) {
        auto table = TableList<Task>::FromText(text);
        benchmark::DoNotOptimize(table.list.data());
    }
    state.SetLabel("goal < 5 ms");
}
BENCHMARK(BM_TableOf1000Rows)->Unit(benchmark::kMillisecond);

struct Listener {
    int calls = 0;
    void On(const std::any&) { ++calls; }
};

void BM_RaiseTo100Listeners(benchmark::State& state) {
    SingletonRegistry::ResetForTests();
    // Sized up front because the bus is handed the address of each element; growing the vector
    // after registration could move them.
    std::vector<Listener> listeners(100);
    auto& bus = EventBroader::inst();
    for (auto& l : listeners) bus.AddEvent("OnLanguageChange", &l, &Listener::On);
    for (auto _ : state) bus.BroadEvent("OnLanguageChange");
    benchmark::DoNotOptimize(listeners[99].calls);
    state.SetLabel("goal < 20 us");
    SingletonRegistry::ResetForTests();
}
BENCHMARK(BM_RaiseTo100Listeners)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
