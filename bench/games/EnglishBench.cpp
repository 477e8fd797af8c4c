// English data and games. Goals: EnglishGameMgr::Init on the packaged tables < 5 ms; GetStars() after a change
// < 20 us; a quiz question < 0.5 ms; a find board dealt < 1 ms; the busiest find frame < 8 ms CPU at 1920 x 1080 on
// the software renderer (a full board of slanted letters, one flying to the bar); a tracing event judged < 2 us;
// a tracing frame while the finger moves (judge, brush, upload, draw) < 6 ms CPU at 1920 x 1080; the English hub
// opened < 30 ms CPU; a review frame with its monster on the scene < 8 ms CPU.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/entry/ProjectEntry.h"
#include "core/entry/SingletonRegistry.h"
#include "core/events/EventBroader.h"
#include "core/table/EnglishAlphabet.h"
#include "core/table/OtherGame.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/input/Input.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "games/english/data/EnglishGameMgr.h"
#include "games/english/data/EnglishGameType.h"
#include "games/english/data/EnglishLearnStateMgr.h"
#include "games/english/data/EnglishWordMgr.h"
#include "games/english/draw/AlphabetDrawCtrl.h"
#include "games/english/draw/AlphabetDrawWindow.h"
#include "games/english/draw/StrokeJudge.h"
#include "games/english/group/EnglishGameGroupWindow.h"
#include "games/english/review/EnglishGameWrap.h"
#include "games/english/review/EnglishReviewWindow.h"
#include "games/english/find/AlphabetText.h"
#include "games/english/find/ElementFindWindow.h"
#include "games/english/quiz/EnglishGamePassWindow.h"
#include "games/english/quiz/EnglishListenWindow.h"
#include "games/english/units/EnglishUnitData.h"
#include "hub/progress/OtherGameStarProgress.h"

namespace {

using G = EnglishGameType;

void UsePackagedContent() {
    engine::Resources::SetRoot(std::filesystem::path(BRAMBLY_SOURCE_DIR) / "content");
    engine::Resources::UnloadAll();
}

void ListEnglishGames() {
    for (auto& row : OtherGameList::inst().list)
        if (row->id >= G::LearnUnit && row->id <= G::WriteNumber) row->available = 1;
}

// From nothing loaded: the tables read and parsed, the letters, words and groups indexed, the saved state read.
void BM_EnglishInit(benchmark::State& state) {
    engine::testing::Harness harness;
    UsePackagedContent();
    for (auto _ : state) {
        state.PauseTiming();
        SingletonRegistry::ResetForTests();
        engine::Resources::UnloadAll();
        state.ResumeTiming();
        EnglishGameMgr::inst().Init();
    }
    SingletonRegistry::ResetForTests();
}
BENCHMARK(BM_EnglishInit)->Unit(benchmark::kMillisecond);

// Every star game's sum marked stale, as after a change in each, then the total summed again.
void BM_GetStarsAfterAChange(benchmark::State& state) {
    SingletonRegistry::ResetForTests();
    engine::testing::Harness harness;
    UsePackagedContent();
    ListEnglishGames();
    auto& mgr = EnglishGameMgr::inst();
    mgr.Init();
    mgr.ChangeStar(G::GuestWord, 2, 3, 5, false);
    for (auto _ : state) {
        for (int game : {G::ListenUnit, G::WriteUnit, G::FindUnit, G::ListenWord, G::PicWordGame, G::GuestWord})
            mgr.kownedStar[game] = -1;
        benchmark::DoNotOptimize(mgr.GetStars());
    }
    SingletonRegistry::ResetForTests();
}
BENCHMARK(BM_GetStarsAfterAChange)->Unit(benchmark::kMicrosecond);

engine::testing::HarnessOptions Landscape() {
    engine::testing::HarnessOptions options;
    options.width = 1920;
    options.height = 1080;
    return options;
}

// The UI root and the English data, as at hub start.
std::unique_ptr<engine::testing::Harness> StartGames() {
    SingletonRegistry::ResetForTests();
    auto harness = std::make_unique<engine::testing::Harness>(Landscape());
    UsePackagedContent();
    ListEnglishGames();
    engine::GameObject::Create("entry")->AddComponent<ProjectEntry>();
    harness->Step(1);
    EnglishGameMgr::inst().Init();
    return harness;
}

// A new run of the word listen quiz (units shuffled, bar reset) and its first question: the pool shuffled, four
// answers laid out and shown.
void BM_ListenQuestion(benchmark::State& state) {
    auto harness = StartGames();
    auto& words = EnglishWordMgr::inst();
    auto group = words.GetGroupByIdx(0);
    auto units = EnglishUnitData::FromEnglishWord(words.GetGroupData(group->type, group->small_type)->list,
                                                  G::ListenWord, 0);
    EnglishListenWindow::inst()->SetDataAndShow(OtherGameType::ListenWord, units, group->type, group->small_type,
                                                false, 3, 4);
    harness->StepSeconds(1.0);
    for (auto _ : state) EventBroader::inst().BroadEvent(EnglishGamePassWindow::CONTINUE_EVENT);
    harness.reset();
    SingletonRegistry::ResetForTests();
}
BENCHMARK(BM_ListenQuestion)->Unit(benchmark::kMicrosecond);

// A new find run: its first board dealt over the board's places, letters taken from the pool and shown.
void BM_FindBoardDealt(benchmark::State& state) {
    auto harness = StartGames();
    ElementFindWindow::inst()->SetDataAndShow(EnglishAlphabetList::inst().list[4]);
    harness->StepSeconds(1.0);
    for (auto _ : state) EventBroader::inst().BroadEvent(EnglishGamePassWindow::CONTINUE_EVENT);
    harness.reset();
    SingletonRegistry::ResetForTests();
}
BENCHMARK(BM_FindBoardDealt)->Unit(benchmark::kMicrosecond);

// One frame of find the letter at 1920 x 1080 while a found letter's star flies to the bar over a full board.
void BM_FindBoardFrame(benchmark::State& state) {
    auto harness = StartGames();
    ElementFindWindow* find = ElementFindWindow::inst();
    find->SetDataAndShow(EnglishAlphabetList::inst().list[4]);
    harness->StepSeconds(1.0);
    for (auto _ : state) {
        state.PauseTiming();
        if (!find->progress->starTwTf->gameObject()->activeSelf()) {
            find->progress->SetValue(0);
            find->progress->PlayAnimal(0.34f);
        }
        state.ResumeTiming();
        harness->Step(1);
    }
    state.counters["letters"] = static_cast<double>(find->txts.size());
    harness.reset();
    SingletonRegistry::ResetForTests();
}
BENCHMARK(BM_FindBoardFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// One drag event against a stroke of 20 points, the finger moving along it (the stroke restarted at its end).
void BM_StrokeJudgeEvent(benchmark::State& state) {
    StrokeJudge::Stroke stroke;
    for (int i = 0; i < 20; ++i) stroke.push_back({static_cast<float>(i * 30), 0, 0});
    StrokeJudge judge;
    judge.Reset({stroke});
    judge.Begin(stroke.front());
    float x = 0;
    for (auto _ : state) {
        x += 6;
        if (x > 560) {
            state.PauseTiming();
            judge.Reset({stroke});
            judge.Begin(stroke.front());
            x = 0;
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(judge.Drag({x, 3, 0}));
    }
}
BENCHMARK(BM_StrokeJudgeEvent)->Unit(benchmark::kMicrosecond);

// One frame of tracing "O" at 1920 x 1080 while the finger moves 6 units along its stroke: the event judged,
// the brush stamped along the step, the texture uploaded and the window drawn. The stroke starts again once
// finished (not timed).
void BM_TracingDragFrame(benchmark::State& state) {
    auto harness = StartGames();
    AlphabetDrawWindow* w = AlphabetDrawWindow::inst();
    w->SetDataAndShow(EnglishAlphabetList::inst().list[14], "", "");
    harness->StepSeconds(1.0);
    AlphabetDrawCtrl& ctrl = *w->draw;
    const auto strokes = ctrl.judge.path;
    engine::testing::UiDriver ui(*harness);
    std::vector<engine::Vector2> path;
    const auto& points = strokes.front();
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        for (int s = 0; s < 6; ++s) {
            const float t = static_cast<float>(s) / 6.f;
            const auto screen = ui.ScreenPoint("UIEngine/windows/alphabetdrawwindow/draw/drawer",
                                               {points[i].x + (points[i + 1].x - points[i].x) * t,
                                                points[i].y + (points[i + 1].y - points[i].y) * t});
            if (screen) path.push_back(*screen);
        }
    std::size_t next = 0;
    auto restart = [&] {
        if (ui.isDown()) ui.Release();
        ctrl.Clean();
        ctrl.ResetPath({});
        std::vector<std::vector<engine::Vector3>> again;
        for (const auto& stroke : strokes) {
            again.emplace_back();
            for (const StrokePoint& p : stroke) again.back().push_back({p.x, p.y, p.z});
        }
        ctrl.ResetPath(again);
        ui.PressAt(path.front());
        next = 1;
    };
    restart();
    for (auto _ : state) {
        if (next >= path.size()) {
            state.PauseTiming();
            restart();
            state.ResumeTiming();
        }
        engine::Input::PushMouse(engine::Input::PointerAction::Move, path[next++]);
        harness->Step(1);
    }
    if (ui.isDown()) ui.Release();
    harness.reset();
    SingletonRegistry::ResetForTests();
}
BENCHMARK(BM_TracingDragFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The English hub opened from closed: its list of games built and its first frame drawn.
void BM_EnglishHubOpen(benchmark::State& state) {
    auto harness = StartGames();
    std::vector<std::shared_ptr<OtherGame>> games;
    for (const auto& row : OtherGameList::inst().list)
        if (row->available == 1 && row->id >= G::LearnUnit && row->id <= G::WriteNumber) games.push_back(row);
    for (auto _ : state) {
        EnglishGameGroupWindow::inst()->SetDataAndShow(games);
        harness->Step(1);
        state.PauseTiming();
        EnglishGameGroupWindow::inst()->Hide();
        harness->StepSeconds(1.0);
        state.ResumeTiming();
    }
    harness.reset();
    SingletonRegistry::ResetForTests();
}
BENCHMARK(BM_EnglishHubOpen)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(20);

// One frame of the daily review at 1920 x 1080 mid-question, drawn whole as when anything on it moves: the
// monster on the scene, the bomb, four answers, the bar.
void BM_ReviewFrame(benchmark::State& state) {
    auto harness = StartGames();
    for (int id = 1; id <= 9; ++id) EnglishLearnStateMgr::inst().LearnAlphabet(id, false);
    EnglishReviewWindow::inst()->SetDataAndShow(EnglishGameWrap::BuildReviewCards(), EnglishGameWrap::kAnswers, 3);
    harness->StepSeconds(1.5);
    for (auto _ : state) {
        engine::Scene::MarkChanged();
        harness->Step(1);
    }
    harness.reset();
    SingletonRegistry::ResetForTests();
}
BENCHMARK(BM_ReviewFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
