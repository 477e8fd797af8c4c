// The shop and the house list (goals, CPU time: the shop's first open, layout included, under 20 ms; a later
// open of the kept shop under 5 ms; a 100-entry house list read and arranged under 2 ms). An open is the call
// that builds (the first time), binds and shows the window; the frames that follow are its drawing.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/hub/HubBenchKit.h"
#include "core/economy/ItemManager.h"
#include "core/entry/ProjectEntry.h"
#include "core/entry/SingletonRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "services/house/InterpolateNewMgr.h"
#include "services/shop/ShopGoodsMgr.h"
#include "services/shop/ShopWindow.h"

namespace {

// A fresh run with the UI root, the items and the shop's goods.
std::unique_ptr<engine::testing::Harness> StartShop() {
    SingletonRegistry::ResetForTests();
    auto harness = std::make_unique<engine::testing::Harness>(BenchLandscape());
    engine::GameObject::Create("entry")->AddComponent<ProjectEntry>();
    ItemManager::inst().Init();
    ShopGoodsMgr::inst().Init();
    harness->Step(1);
    return harness;
}

void BM_ShopFirstOpen(benchmark::State& state) {
    TimeOnFreshRuns(state, StartShop, [] { ShopWindow::inst()->ShowAndSetData({}, "bench"); });
    state.SetLabel("goal < 20 ms");
}
BENCHMARK(BM_ShopFirstOpen)->Unit(benchmark::kMillisecond)->Iterations(20);

// Closed (its slide out run) and opened again in the same run.
void BM_ShopLaterOpen(benchmark::State& state) {
    {
        auto harness = StartShop();
        ShopWindow::inst()->ShowAndSetData({}, "bench");
        harness->Step(60);
        for (auto _ : state) {
            state.PauseTiming();
            ShopWindow::inst()->Close();
            harness->Step(60);
            state.ResumeTiming();
            ShopWindow::inst()->ShowAndSetData({}, "bench");
            state.PauseTiming();
            harness->Step(60);
            state.ResumeTiming();
        }
    }
    SingletonRegistry::ResetForTests();
    state.SetLabel("goal < 5 ms");
}
BENCHMARK(BM_ShopLaterOpen)->Unit(benchmark::kMillisecond)->Iterations(20);

// The server's reply of 100 apps: read as JSON (the nested place and filter texts too), ordered by weight and
// filtered for this app.
std::string HundredApps() {
    std::string text = "{\"list\": [";
    for (int id = 1; id <= 100; ++id) {
        if (id > 1) text += ",";
        text += "{\"id\": " + std::to_string(id) + ", \"weight\": " + std::to_string((id * 37) % 101) +
                ", \"en\": \"App " + std::to_string(id) + "\", \"cn\": \"应用\", \"andID\": \"com.maker.app" +
                std::to_string(id) + "\", \"des_en\": \"A game with a pos of its own\", \"group\": " +
                std::to_string(id % 4) + ", \"filterApp\": \"{\\\"listInt\\\":[" + std::to_string(id % 9) +
                ",12]}\", \"pos\": \"{\\\"listInt\\\":[1,2]}\"}";
    }
    return text + "]}";
}

void BM_HouseListHundredEntries(benchmark::State& state) {
    const std::string text = HundredApps();
    for (auto _ : state) {
        auto rows = InterpolateNewMgr::Arrange(InterpolateNewList::FromText(text).list, 7, true);
        benchmark::DoNotOptimize(rows);
    }
    state.SetLabel("goal < 2 ms");
}
BENCHMARK(BM_HouseListHundredEntries)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
