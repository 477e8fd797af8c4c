// Board-game rules. Goal: DouShouQiAI::Excute on a mid-game animal-chess position < 20 us.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/base/Random.h"
#include "games/board/animalchess/DouShouQiAI.h"
#include "games/board/animalchess/DouShouQiMgr.h"

namespace {

// Returns a dealt 4 x 4 board. It is shared because an agent later keeps its own pointer to it.
std::shared_ptr<DouShouQiMgr> NewBoard() {
    auto board = std::make_shared<DouShouQiMgr>();
    board->Init(4, 4, DouShouQiMgr::CreateChesses());
    board->Restart();
    return board;
}

// A seeded deal played on by random flips and moves (both sides) for plies turns; none when the game ended.
std::shared_ptr<DouShouQiMgr> MidGame(std::uint32_t seed, int plies) {
    engine::Random::InitState(seed);
    auto board = NewBoard();
    bool over = false;
    board->OnChessAllBeDead.Add([&](const std::vector<int>&) { over = true; });
    for (int ply = 0; ply < plies && !over; ++ply) {
        // Sides alternate: 0 on even plies, 1 on odd ones.
        const int side = ply % 2;
        struct Option {
            ChessDataPtr piece;
            ChessPosition cell;
            bool flip;
        };
        // Lists everything the side may do: flip any face-down piece, whoever owns it, or move one
        // of its own open pieces one step where CanMoveTo agrees. Each entry is one choice, so
        // with 10 hidden pieces and 3 legal moves the pick is among 13.
        std::vector<Option> options;
        for (const auto& h : board->GetUnOpenChesses()) options.push_back({h, h->pos, true});
        for (const auto& c : board->GetGroupChessesAliveNoHide(side))
            for (const auto& cell : board->GetNearbyOneStep(c->pos))
                if (board->CanMoveTo(c, cell)) options.push_back({c, cell, false});
        // A side with nothing to do also ends the attempt, and the caller tries the next seed.
        if (options.empty()) return nullptr;
        Option o = options[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(options.size())))];
        if (o.flip) {
            board->OpenChess(o.piece);
            continue;
        }
        // The occupant is looked up before the move, because afterwards the moved piece is on that
        // cell. Capturing is a separate Eat call after MoveTo.
        ChessDataPtr victim = board->GetChessByPos(o.cell);
        board->MoveTo(o.piece, o.cell);
        if (victim) board->Eat(o.piece, victim);
    }
    return over ? nullptr : board;
}

void BM_DouShouQiAIExcuteMidGame(benchmark::State& state) {
    const int plies = static_cast<int>(state.range(0));
    std::vector<std::shared_ptr<DouShouQiMgr>> boards;
    // Seeds are tried in order from 1 until 16 games have lasted the wanted number of plies, so
    // the same positions come up each run. The limit of 1000 ends the search when long games are
    // rare.
    for (std::uint32_t seed = 1; boards.size() < 16 && seed < 1000; ++seed)
        if (auto b = MidGame(seed, plies)) boards.push_back(b);
    std::vector<std::shared_ptr<DouShouQiAI>> agents;
    int moves = 0;
    for (const auto& b : boards) {
        auto ai = std::make_shared<DouShouQiAI>();
        ai->mgr = b;
        ai->SetGroup(1);
        // The handler only counts the agent's choices; it does not play them on the board.
        ai->OnGetNextCtrl.Add([&moves](const DouShouQiCtrl&) { ++moves; });
        agents.push_back(ai);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        agents[i]->Excute();
        // Takes the agents in turn, so the reported time is an average over the positions and not
        // the cost of a single one.
        i = (i + 1) % agents.size();
    }
    benchmark::DoNotOptimize(moves);
    // A value below 16 means the seeds ran out first.
    state.counters["positions"] = static_cast<double>(agents.size());
}
// Early (mostly face down), middle and late (mostly face up, fewer pieces) positions.
BENCHMARK(BM_DouShouQiAIExcuteMidGame)->Arg(8)->Arg(24)->Arg(48)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
