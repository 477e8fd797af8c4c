// Picture-puzzle rules. Goals: GetFlashGroup plus CheckWin on a 6 x 6 board < 2 us; a sudoku deal (puzzle
// drawn from the loaded lists, its board of cells built) < 20 us.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "core/entry/SingletonRegistry.h"
#include "engine/base/Random.h"
#include "engine/resources/Resources.h"
#include "engine/testing/Harness.h"
#include "games/puzzle/sudoku/SudokuGameData.h"
#include "games/puzzle/sudoku/SudokuManager.h"
#include "games/puzzle/sudoku/SudokuMgrExt.h"

namespace {

// The last placement of a 6 x 6 board: every query completes its row, column and box, the most work there is.
void BM_FlashGroupAndCheckWin6x6(benchmark::State& state) {
    SingletonRegistry::ResetForTests();
    std::vector<std::vector<int>> grid(6, std::vector<int>(6));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) grid[y][x] = (x + y) % 6 + 1;
    auto sudoku = std::make_shared<Sudoku>();
    sudoku->Load(grid, {});
    SudokuGameData data;
    data.SetData(sudoku, false);
    for (const auto& cell : data.elements) cell->type = SudokuElement::EleType::Kowned;
    auto& ext = SudokuMgrExt::inst();
    int index = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ext.GetFlashGroup(&data, index));
        data.CheckWin();
        benchmark::DoNotOptimize(data.IsWin);
        index = (index + 7) % 36;
    }
    state.SetLabel("goal < 2 us");
    SingletonRegistry::ResetForTests();
}
BENCHMARK(BM_FlashGroupAndCheckWin6x6)->Unit(benchmark::kMicrosecond);

// Hard, level 3: the 6 x 6 boards from the packaged lists, already read.
void BM_SudokuDeal(benchmark::State& state) {
    engine::testing::Harness harness;
    SingletonRegistry::ResetForTests();
    engine::Resources::SetRoot(std::filesystem::path(BRAMBLY_SOURCE_DIR) / "content");
    engine::Random::InitState(7);
    if (SudokuManager::inst().GetSudokuTableDataList(2).empty()) state.SkipWithError("no packaged puzzles");
    for (auto _ : state) {
        auto data = std::make_unique<SudokuGameData>();
        data->SetData(SudokuManager::inst().GetRandomSudoku(2, 3), false);
        benchmark::DoNotOptimize(data->elements.data());
    }
    state.SetLabel("goal < 20 us");
    SingletonRegistry::ResetForTests();
}
BENCHMARK(BM_SudokuDeal)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
