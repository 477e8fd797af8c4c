// The board games' windows headless at 1920 x 1080 on the software renderer (goals, CPU time: a frame of the
// animal-chess board mid-flip, drawing included, under 8 ms; the seat set-up window from its call to its
// first drawn frame under 30 ms).

#include <benchmark/benchmark.h>

#include <memory>

#include "core/assets/SpriteDataMgr.h"
#include "core/economy/ItemManager.h"
#include "core/entry/ProjectEntry.h"
#include "core/entry/SingletonRegistry.h"
#include "core/tasks/RedPointManager.h"
#include "core/tasks/TaskHelper.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteSheet.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "games/board/animalchess/AnimalChessWindow.h"
#include "games/board/animalchess/ChessItem.h"
#include "games/board/ludo/LudoChessComponent.h"
#include "games/board/ludo/LudoChessRoad.h"
#include "games/board/ludo/LudoChessWindow.h"
#include "games/board/path/DiceComponent.h"
#include "games/board/seats/ChessPlayerSelectWindow.h"
#include "hub/catalogue/OtherGameMgr.h"
#include "hub/catalogue/UserDataHelper.h"
#include "hub/launchers/LauncherKit.h"
#include "ui/lists/ListView.h"

namespace {

std::unique_ptr<engine::testing::Harness> Start() {
    SingletonRegistry::ResetForTests();
    engine::testing::HarnessOptions options;
    options.width = 1920;
    options.height = 1080;
    options.logLevel = engine::LogLevel::Error;
    auto harness = std::make_unique<engine::testing::Harness>(options);
    engine::GameObject::Create("entry")->AddComponent<ProjectEntry>();
    RedPointManager::inst().Init();
    UserDataHelper::Init();
    UserDataHelper::Init2();
    ItemManager::inst().Init();
    OtherGameMgr::inst().Init();
    TaskHelper::Init({});
    SpriteDataMgr::inst().Reset("findOut/findOut_sprites");
    SpriteDataMgr::inst().Add("ele/otherGame_sprites");
    // The shared chrome sheet is held by every screen before a game's windows (the hub's, the home screen's).
    engine::Resources::Load<engine::SpriteSheet>("UI/common");
    engine::Random::InitState(3);
    harness->Step(1);
    return harness;
}

ChessPlayerSets Seats() {
    return {LauncherKit::Seat(true, false, 0, "head1_0", true, true),
            LauncherKit::Seat(true, false, 0, "head1_1", false, true)};
}

// Turns the next face-down piece over, as a tap would; false when none is left.
bool FlipNext(AnimalChessWindow* w) {
    const auto& hidden = w->chessMgr->GetUnOpenChesses();
    if (hidden.empty()) return false;
    const DouShouQiDataPtr piece = hidden.front();
    w->dataMgr.CheckIsHasGroupAndSet(piece->group);
    w->chessMgr->OpenChess(piece);
    return true;
}

// Two children's board, every frame of one flip after another (each flip 0.42 s: narrowing, turning, widening).
void BM_AnimalChessFrameMidFlip(benchmark::State& state) {
    {
        auto harness = Start();
        AnimalChessWindow* w = AnimalChessWindow::inst();
        w->SetDataAndShow(Seats(), AnimalChessWindow::PlayType::Peoples, AnimalChessWindow::GameType::Normal);
        harness->StepSeconds(1.1);
        int framesInFlip = 0;
        for (auto _ : state) {
            if (framesInFlip == 0) {
                state.PauseTiming();
                if (!FlipNext(w)) {
                    w->Play();
                    harness->StepSeconds(1.1);
                    FlipNext(w);
                }
                state.ResumeTiming();
            }
            harness->Step(1);
            framesInFlip = (framesInFlip + 1) % 24;
        }
    }
    SingletonRegistry::ResetForTests();
}
BENCHMARK(BM_AnimalChessFrameMidFlip)->Unit(benchmark::kMillisecond);

// Four children's seats on the first ludo board: seat 1's die rolls again whenever it stops while a piece of
// seat 1 walks six cells at a time around its road.
void BM_LudoFrameDieRollingPieceWalking(benchmark::State& state) {
    {
        auto harness = Start();
        LudoChessWindow* w = LudoChessWindow::inst();
        ChessPlayerSets seats;
        for (const char* head : {"head1_0", "head1_1", "head1_2", "head1_3"})
            seats.push_back(LauncherKit::Seat(true, false, 0, head));
        w->SetDataAndShow(seats, 0);
        harness->StepSeconds(1.5);
        DiceComponent* die = w->dices[0].Get();
        LudoChessComponent* piece = w->PieceOf(0, 0);
        LudoChessRoad* road = w->chessRoads.empty() ? nullptr : w->chessRoads[0].Get();
        if (!die || !piece || !road) {
            state.SkipWithError("the ludo window has no die, piece or road");
            return;
        }
        int cell = 0;
        bool walking = false;
        piece->OnMoveEnd.Add([&walking](ChessComponent*) { walking = false; });
        for (auto _ : state) {
            if ((state.range(0) & 1) && !die->isRolling) die->Roll(cell % 6);
            if ((state.range(0) & 2) && !walking) {
                ChessCells path;
                for (int i = 0; i < 6; ++i) path.emplace_back(road->GetGrid((cell + i) % 51));
                cell = (cell + 6) % 51;
                walking = true;
                piece->Move(path);
            }
            harness->Step(1);
        }
    }
    SingletonRegistry::ResetForTests();
}
BENCHMARK(BM_LudoFrameDieRollingPieceWalking)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// From the launcher's call to the first frame drawn, on cold content each time (but the chrome sheet).
void BM_SeatWindowOpenToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto harness = Start();
        state.ResumeTiming();
        ChessPlayerSelectWindow::inst()->SetDataAndShow([](const ChessPlayerSets&) {}, "AnimalChess", Seats(), "Start",
                                                        {}, false, 1);
        harness->Step(1);
        state.PauseTiming();
        harness.reset();
        state.ResumeTiming();
    }
    SingletonRegistry::ResetForTests();
}
BENCHMARK(BM_SeatWindowOpenToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
