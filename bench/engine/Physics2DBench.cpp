// 2D physics cost. Goal: 200 bodies settling in a box, < 1 ms per fixed step.
// Measured here (release): ~0.4 ms a step.

#include <benchmark/benchmark.h>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// A 1000 x 2400 box with 200 mixed bodies (circles, boxes, egg outlines) in a grid above its floor.
GameObject* FillBox() {
    GameObject* root = GameObject::Create("box");
    root->AddComponent<EdgeCollider2D>()->SetPoints({{-500, 2400}, {-500, 0}, {500, 0}, {500, 2400}});
    for (int i = 0; i < 200; ++i) {
        GameObject* go = GameObject::Create("body", root->transform());
        go->transform()->SetLocalPosition({float(-405 + (i % 10) * 90 + (i / 10 % 2) * 20), float(60 + (i / 10) * 100), 0});
        switch (i % 3) {
            case 0: go->AddComponent<CircleCollider2D>()->SetRadius(35); break;
            case 1: go->AddComponent<BoxCollider2D>()->SetSize({60, 50}); break;
            default:
                go->AddComponent<PolygonCollider2D>()->SetPoints(
                    {{0, -40}, {30, -25}, {38, 5}, {25, 35}, {0, 45}, {-25, 35}, {-38, 5}, {-30, -25}});
        }
        go->AddComponent<Rigidbody2D>();
    }
    return root;
}

void BM_Physics200BodiesSettling(benchmark::State& state) {
    testing::Harness h;
    Physics2D::SetAutoSimulation(false);
    GameObject* box = FillBox();
    int steps = 0;
    for (auto _ : state) {
        Physics2D::Simulate(0.02f);
        // Keep measuring the busy part: start again before the pile falls asleep.
        if (++steps == 400) {
            state.PauseTiming();
            Destroy(box);
            h.Step();
            box = FillBox();
            steps = 0;
            state.ResumeTiming();
        }
    }
    Physics2D::SetAutoSimulation(true);
}
BENCHMARK(BM_Physics200BodiesSettling)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
