// Picture-puzzle screens at 1920 x 1080 on the software renderer. Goals: a frame of a 6 x 6 sudoku with
// every cell flashing, and of the 20-card find-the-pairs board, under 8 ms of CPU (logic and drawing); a
// game window's opening (layout built, bound, first deal) under 30 ms of CPU once its sheets are loaded.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "core/entry/ProjectEntry.h"
#include "core/entry/SingletonRegistry.h"
#include "engine/base/Random.h"
#include "engine/render/Display.h"
#include "engine/render/DisplayModule.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "games/puzzle/dots/LinkNumberWindow.h"
#include "games/puzzle/dragline/DragLineWindow.h"
#include "games/puzzle/match/KidMatchWindow.h"
#include "games/puzzle/pairs/KidPairsWindow.h"
#include "games/puzzle/schulte/SchultCubeWindow.h"
#include "games/puzzle/sudoku/SudokuEleFlashComponent.h"
#include "games/puzzle/sudoku/SudokuElementItem.h"
#include "games/puzzle/sudoku/SudokuWindow.h"
#include "ui/lists/ListView.h"

namespace {

// Runs real puzzle windows in a headless engine and times them: single frames of a board already
// on show, and the opening of a window whose sheets are warm. A frame benchmark keeps one Screen
// for its whole loop, while OpenTimed builds a new one for each iteration. The windows come from
// singletons that the constructor and destructor both reset, so inst() belongs after a Screen
// exists, and no window pointer should outlive it.
struct Screen {
    std::unique_ptr<engine::testing::Harness> harness;
    // Borrowed from the engine inside harness, so it is valid only while harness lives.
    engine::DisplayModule* module = nullptr;

    // Singletons are cleared first so that nothing from an earlier benchmark leaks in. The content
    // root and the fixed seed are set before the entry component exists, so startup already sees
    // both.
    Screen() {
        SingletonRegistry::ResetForTests();
        engine::testing::HarnessOptions options;
        options.width = 1920;
        options.height = 1080;
        options.logLevel = engine::LogLevel::Error;
        harness = std::make_unique<engine::testing::Harness>(options);
        engine::Resources::SetRoot(std::filesystem::path(BRAMBLY_SOURCE_DIR) / "content");
        engine::Random::InitState(11);
        engine::GameObject::Create("entry")->AddComponent<ProjectEntry>();
        harness->Step(2);
        module = harness->engine().GetModule<engine::DisplayModule>();
    }
    ~Screen() {
        // Reset by hand because members are destroyed after this body: left to itself, the engine
        // would be torn down after the singletons had been reset.
        harness.reset();
        SingletonRegistry::ResetForTests();
    }
    // One frame, drawn: the engine draws a frame whose scene changed; an unchanged one is drawn all the same.
    void Frame() {
        const auto drawn = module->framesDrawn();
        harness->Step(1);
        // Returning here avoids paying for a second drawing. If the count was 41 and is now 42,
        // Step has drawn; if it is still 41, the frame is drawn and presented below.
        if (module->framesDrawn() != drawn) return;
        module->DrawFrame();
        module->display()->Present();
    }
};

void BM_Sudoku6x6FrameMidFlash(benchmark::State& state) {
    Screen s;
    SudokuWindow* w = SudokuWindow::inst();
    w->SetDataAndShow(0, 2);
    w->SetLvl(3);
    s.harness->StepSeconds(1.0);
    // A null board is caught before CR is read. After SkipWithError the timed loop runs no
    // iterations, though the lines around it still execute.
    if (!w->mySudokuShuJu || w->mySudokuShuJu->CR != 6) state.SkipWithError("no 6 x 6 board");
    ListView* cells = w->currentListView.Get();
    for (auto _ : state) {
        state.PauseTiming();
        // The flashes are started again before each frame, off the clock, so a long run does not
        // end up measuring a board whose flashes have finished. Items of another type, or without
        // a flash, are passed over.
        for (const auto& item : cells->items)
            if (auto* cell = dynamic_cast<SudokuElementItem*>(item.Get()))
                if (SudokuEleFlashComponent* flash = cell->flash.Get()) flash->Show();
        state.ResumeTiming();
        s.Frame();
    }
    state.SetLabel("goal < 8 ms");
}
BENCHMARK(BM_Sudoku6x6FrameMidFlash)->Unit(benchmark::kMillisecond);

void BM_FindPairs20CardFrame(benchmark::State& state) {
    Screen s;
    KidFindGameEasyWindow::inst()->SetDataAndShow(2);
    s.harness->StepSeconds(1.0);
    // Nothing touches the board between frames, so Frame's fallback drawing matters here: without
    // it, a still board could cost almost nothing.
    for (auto _ : state) s.Frame();
    state.SetLabel("goal < 8 ms");
}
BENCHMARK(BM_FindPairs20CardFrame)->Unit(benchmark::kMillisecond);

// Opens the window once so its sheets are loaded, closes it (it is destroyed), then times the next opening.
void OpenTimed(benchmark::State& state, const std::function<Window*()>& open) {
    for (auto _ : state) {
        state.PauseTiming();
        Screen s;
        Window* first = open();
        s.harness->StepSeconds(0.5);
        first->Hide();
        s.harness->Step(2);
        state.ResumeTiming();
        // The window is fetched afresh through the callback; first must not be used after its
        // Hide.
        benchmark::DoNotOptimize(open());
        state.PauseTiming();
        s.harness->Step(1);
        state.ResumeTiming();
    }
    state.SetLabel("goal < 30 ms");
}

void BM_OpenSudoku(benchmark::State& state) {
    OpenTimed(state, [] {
        SudokuWindow::inst()->SetDataAndShow(0, 2);
        return SudokuWindow::inst();
    });
}
void BM_OpenSchulte(benchmark::State& state) {
    OpenTimed(state, [] {
        SchultCubeWindow::inst()->SetDataAndShow(3);
        return SchultCubeWindow::inst();
    });
}
void BM_OpenFindPairs(benchmark::State& state) {
    OpenTimed(state, [] {
        // Opens with 3 where the frame benchmark above passes 2, so the two results need not
        // describe the same board.
        KidFindGameEasyWindow::inst()->SetDataAndShow(3);
        return KidFindGameEasyWindow::inst();
    });
}
void BM_OpenMemory(benchmark::State& state) {
    OpenTimed(state, [] {
        KidMemoryGameWindow::inst()->SetDataAndShow(2);
        return KidMemoryGameWindow::inst();
    });
}
void BM_OpenMatch(benchmark::State& state) {
    OpenTimed(state, [] {
        KidMatchWindow::inst()->SetDataAndShow(2);
        return KidMatchWindow::inst();
    });
}
void BM_OpenDots(benchmark::State& state) {
    OpenTimed(state, [] {
        LinkNumberWindow::inst()->SetDataAndShow(0);
        return LinkNumberWindow::inst();
    });
}
void BM_OpenDragLine(benchmark::State& state) {
    OpenTimed(state, [] {
        DragLineWindow::inst()->SetDataAndShow(0);
        return DragLineWindow::inst();
    });
}
// The count is fixed because every iteration also starts an engine and opens the window once off
// the clock; a count chosen from timed work alone could make the run very long.
BENCHMARK(BM_OpenSudoku)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenSchulte)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenFindPairs)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenMemory)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenMatch)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenDots)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenDragLine)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

// Stays outside the unnamed namespace because it defines main, which must be global. The
// benchmarks above have registered themselves during static initialisation by then.
BENCHMARK_MAIN();
