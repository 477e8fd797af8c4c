// Race and grid board-game rules. Goals: ludo candidates and the computer's choice < 10 us; a seeded
// four-computer ludo game in the model < 5 ms; the tic-tac-toe computer's move < 5 us.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "games/board/ludo/LudoChessAi.h"
#include "games/board/ludo/LudoChessMgr.h"
#include "games/board/sharp/SharpAI.h"
#include "games/board/sharp/SharpChessGame.h"
#include "games/board/sharp/SharpChessGameController.h"
#include "tests/games/board/ModelGames.h"
#include "tests/games/board/RoadFiles.h"

namespace {

struct LudoBoard {
    ChessRoadData ring;
    std::vector<ChessRoadData> roads;
};

LudoBoard ShippedLudo() {
    LudoBoard b;
    if (auto file = road_files::Load("LudoRoad/road0"); file && file->ring) {
        b.ring = file->ring->data;
        for (const auto& r : file->roads) b.roads.push_back(r.data);
    }
    return b;
}

// Four seats with their pieces spread over the road (some at home, some in the base), seeded.
void BM_LudoCandidatesAndChoice(benchmark::State& state) {
    const LudoBoard board = ShippedLudo();
    LudoChessMgr mgr;
    mgr.Init(board.ring, board.roads, {2, 2, 2, 2}, {5});
    mgr.Restart();
    engine::Random::InitState(5);
    for (auto& [seat, pieces] : mgr.csDatas)
        for (auto& p : pieces) p->pos.y = engine::Random::Range(0, 58);
    int face = 0;
    for (auto _ : state) {
        face = face % 6 + 1;
        const int seat = face % 4;
        ChessDataPtr chosen = LudoChessAi::ChooseChess(mgr, mgr.GetCanMoveChess(seat, face), face);
        benchmark::DoNotOptimize(chosen);
    }
}
BENCHMARK(BM_LudoCandidatesAndChoice)->Unit(benchmark::kMicrosecond);

void BM_LudoFourComputerGame(benchmark::State& state) {
    // The pity roll logs each re-roll; printing them is not the game's cost.
    engine::SetLogLevel(engine::LogLevel::Silent);
    const LudoBoard board = ShippedLudo();
    std::uint32_t seed = 1;
    int rolls = 0, games = 0;
    for (auto _ : state) {
        engine::Random::InitState(seed++);
        const auto result = model_games::PlayLudo(board.ring, board.roads, {2, 2, 2, 2}, 10000);
        rolls += result.rolls;
        ++games;
    }
    state.counters["rolls a game"] = games ? static_cast<double>(rolls) / games : 0;
}
BENCHMARK(BM_LudoFourComputerGame)->Unit(benchmark::kMillisecond);

// The computer's move on a board with four marks: the empty cells listed, one drawn and placed.
void BM_SharpComputerMove(benchmark::State& state) {
    auto game = std::make_shared<SharpChessGame>();
    auto ctrl = std::make_shared<SharpChessGameController>();
    ctrl->Init(game);
    game->Replay();
    auto ai = std::make_shared<SharpAI>();
    ai->Init(SharpAI::HardType::Easy, game->zone, ctrl, 2, [](float, std::function<void()> action) { action(); });
    engine::Random::InitState(9);
    for (auto _ : state) {
        game->zone->Reset();
        game->zone->SetTypeByPos(1, 0, 0, false);
        game->zone->SetTypeByPos(2, 1, 1, false);
        game->zone->SetTypeByPos(1, 2, 2, false);
        game->zone->SetTypeByPos(2, 0, 2, false);
        game->IsOver = false;
        ai->Excute();
    }
}
BENCHMARK(BM_SharpComputerMove)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
