// The home screen (goals: the next Hard picture laid out under 5 ms of CPU; the picture book opened with its
// thirty pages under 30 ms; a frame of the still home screen and of the Hard puzzle at 1920 x 1080 on the
// software renderer, for the 8 ms a frame budget).

#include <benchmark/benchmark.h>

#include "core/entry/ProjectEntry.h"
#include "core/entry/SingletonRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "hub/book/TavoBookWindow.h"
#include "hub/book/TavoBookWrap.h"
#include "hub/home/MainPanel.h"
#include "hub/puzzle/GamePanel.h"

namespace {

engine::testing::HarnessOptions Landscape() {
    engine::testing::HarnessOptions options;
    options.width = 1920;
    options.height = 1080;
    options.logLevel = engine::LogLevel::Error;
    return options;
}

// The core services, the book and the home screen, as the entry leaves them.
std::unique_ptr<engine::testing::Harness> Home() {
    SingletonRegistry::ResetForTests();
    auto harness = std::make_unique<engine::testing::Harness>(Landscape());
    engine::GameObject::Create("entry")->AddComponent<ProjectEntry>();
    TavoBookWrap::inst().Init();
    MainPanel::inst()->Show();
    harness->StepSeconds(0.5);
    return harness;
}

void BM_NextHardPicture(benchmark::State& state) {
    auto harness = Home();
    GamePanel::inst()->SetDataAndShow(PuzzleBoard::GameType::Hard);
    harness->StepSeconds(0.5);
    PuzzleGame* game = GamePanel::inst()->games.Get();
    for (auto _ : state) {
        game->ToNextTurn();
        benchmark::DoNotOptimize(game->turn);
    }
    harness.reset();
    SingletonRegistry::ResetForTests();
}
BENCHMARK(BM_NextHardPicture)->Unit(benchmark::kMillisecond);

// Opening the book: the list of thirty pages rebuilt and shown (the window built once before).
void BM_BookOpen(benchmark::State& state) {
    auto harness = Home();
    TavoBookWindow::inst()->Show();
    harness->Step();
    TavoBookWindow::inst()->Hide();
    for (auto _ : state) {
        TavoBookWindow::inst()->Show();
        state.PauseTiming();
        TavoBookWindow::inst()->Hide();
        state.ResumeTiming();
    }
    harness.reset();
    SingletonRegistry::ResetForTests();
}
BENCHMARK(BM_BookOpen)->Unit(benchmark::kMillisecond);

void BM_HomeFrame(benchmark::State& state) {
    auto harness = Home();
    for (auto _ : state) harness->Step();
    harness.reset();
    SingletonRegistry::ResetForTests();
}
BENCHMARK(BM_HomeFrame)->Unit(benchmark::kMillisecond);

void BM_HardPuzzleFrame(benchmark::State& state) {
    auto harness = Home();
    GamePanel::inst()->SetDataAndShow(PuzzleBoard::GameType::Hard);
    harness->StepSeconds(7);  // the hint finger up
    for (auto _ : state) harness->Step();
    harness.reset();
    SingletonRegistry::ResetForTests();
}
BENCHMARK(BM_HardPuzzleFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
