// Engine core costs: per-frame dispatch, instantiation, routine resumption.
// Goals: 10,000 empty Updates < 1 ms a frame; a 100-object layout instantiated < 1 ms;
// 1,000 waiting routines resumed < 0.2 ms a frame.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/resources/LayoutLoader.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// The smallest component that still overrides Update, so a timed frame holds dispatch cost and no
// work of its own. The speed field gives the layout JSON below something to fill in.
class Empty : public Component {
    ENGINE_COMPONENT(Empty)
public:
    float speed = 1;
    void Update() override {}
};

// Runs during static initialisation, before main, so the names "Empty" and "speed" are registered
// by the time a benchmark loads JSON that uses them.
const bool kRegistered = RegisterComponent<Empty>([](TypeBuilder<Empty>& t) { t.Field("speed", &Empty::speed); });

void BM_EmptyUpdates(benchmark::State& state) {
    testing::Harness h;
    for (int i = 0; i < 10000; ++i) GameObject::Create("o")->AddComponent<Empty>();
    // One untimed frame, so first-frame work for the 10,000 new objects stays out of the loop.
    h.Step();
    for (auto _ : state) h.scene().Update();
}
BENCHMARK(BM_EmptyUpdates)->Unit(benchmark::kMicrosecond);

// Builds the layout as a root, nine rows and ten cells a row. Cell c of row r sits at (c * 10, r *
// 10) with speed c, so row 2, cell 3 is at (30, 20) with speed 3.
nlohmann::json HundredObjects() {
    nlohmann::json root = {{"name", "root"}, {"components", {{{"type", "Empty"}, {"speed", 2}}}}};
    nlohmann::json rows = nlohmann::json::array();
    for (int r = 0; r < 9; ++r) {
        nlohmann::json row = {{"name", "row" + std::to_string(r)}, {"children", nlohmann::json::array()}};
        for (int c = 0; c < 10; ++c)
            row["children"].push_back({{"name", "cell" + std::to_string(c)},
                                       {"components", {{{"type", "Transform"}, {"position", {c * 10, r * 10}}},
                                                       {{"type", "Empty"}, {"speed", c}}}}});
        rows.push_back(row);
    }
    root["children"] = rows;
    return root;  // 1 + 9 + 90 = 100 objects
}

void BM_Instantiate100(benchmark::State& state) {
    testing::Harness h;
    // The JSON is turned into a template once, outside the loop; only the copying is timed.
    auto templ = LayoutLoader::FromJson(HundredObjects(), "bench");
    for (auto _ : state) {
        GameObject* copy = Instantiate(templ.get());
        // The copy is destroyed and flushed with the clock stopped, so teardown isn't counted and
        // the scene doesn't grow from one iteration to the next.
        state.PauseTiming();
        Destroy(copy);
        h.scene().FlushDestroyed();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Instantiate100)->Unit(benchmark::kMicrosecond);

void BM_Resume1000Routines(benchmark::State& state) {
    testing::Harness h;
    auto* host = GameObject::Create("host")->AddComponent<Empty>();
    for (int i = 0; i < 1000; ++i)
        host->StartRoutine([]() -> Routine {
            // The routine never finishes, so the same 1,000 wait again after every frame. The
            // lambda captures nothing, so a suspended routine reads nothing from the closure
            // object.
            for (;;) co_await NextFrame{};
        });
    for (auto _ : state) h.Step();
}
BENCHMARK(BM_Resume1000Routines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
