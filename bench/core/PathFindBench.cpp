// Grid path finder. Goal: FindPaths across an open 50 x 50 grid, eight directions, < 1 ms.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/pathfind/KvPathFindBasePro.h"
#include "core/pathfind/MapData.h"

namespace {

void BM_FindPathsOpen50x50EightDirections(benchmark::State& state) {
    auto map = std::make_shared<MapData>();
    map->SetData(std::vector<std::vector<int>>(50, std::vector<int>(50, MapData::TYPE_WALK)));
    KvPathFindBasePro finder(true);
    finder.SetMapController(map, 0, 0);
    KvPathBase start(0, 0), end(49, 49);
    for (auto _ : state) {
        auto path = finder.FindPaths(&start, &end);
        benchmark::DoNotOptimize(path);
    }
}
BENCHMARK(BM_FindPathsOpen50x50EightDirections)->Unit(benchmark::kMicrosecond);

// Across the grid with a wall to go round, so the search has to step back out of a pocket.
void BM_FindPathsAroundWall50x50(benchmark::State& state) {
    std::vector<std::vector<int>> data(50, std::vector<int>(50, MapData::TYPE_WALK));
    for (int y = 0; y < 45; ++y) data[y][25] = MapData::TYPE_NO_WALK;
    auto map = std::make_shared<MapData>();
    map->SetData(std::move(data));
    KvPathFindBasePro finder(true);
    finder.SetMapController(map, 0, 0);
    KvPathBase start(0, 0), end(49, 0);
    std::size_t length = 0;
    for (auto _ : state) {
        auto path = finder.FindPaths(&start, &end);
        length = path ? path->size() : 0;
        benchmark::DoNotOptimize(path);
    }
    state.counters["pathLength"] = static_cast<double>(length);
}
BENCHMARK(BM_FindPathsAroundWall50x50)->Unit(benchmark::kMicrosecond);

}  // namespace
