// English data and games. Goals: EnglishGameMgr::Init on the packaged tables < 5 ms; GetStars() after a change
// < 20 us; a quiz question < 0.5 ms; a find board dealt < 1 ms; the busiest find frame < 8 ms CPU at 1920 x 1080 on
// the software renderer (a full board of slanted letters, one flying to the bar).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/entry/ProjectEntry.h"
#include "core/entry/SingletonRegistry.h"
#include "core/events/EventBroader.h"
#include "core/table/EnglishAlphabet.h"
#include "core/table/OtherGame.h"
#include "engine/resources/Resources.h"
#include "engine/testing/Harness.h"
#include "games/english/data/EnglishGameMgr.h"
#include "games/english/data/EnglishGameType.h"
#include "games/english/data/EnglishWordMgr.h"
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

}  // namespace

BENCHMARK_MAIN();
