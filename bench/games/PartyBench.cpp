// The party guessing game. Goals: dealing the full deck back (ResetQuesions on every English word but the
// numbers) under 20 us; ranking 8 teams under 5 us; saving and loading a roster of 8 teams on the SQLite
// store under 300 us; a frame mid-turn at 1920 x 1080 on the software renderer under 8 ms of CPU.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/BoardGameSlots.h"
#include "app/HubEnglishSlots.h"
#include "app/PartyGameSlots.h"
#include "core/entry/ProjectEntry.h"
#include "core/entry/SingletonRegistry.h"
#include "engine/base/Random.h"
#include "engine/render/Display.h"
#include "engine/render/DisplayModule.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempDir.h"
#include "games/puzzle/party/GuestGameMgr.h"
#include "games/puzzle/party/SetPlayerDatasNoSex.h"
#include "games/puzzle/party/YouDoIGuestWindow.h"
#include "hub/launchers/YouDoIGuestWrap.h"

namespace {

// The full deck's size: every English word outside the number group.
constexpr int kDeck = 162;

GuestGameAnswerDatas Deck() {
    GuestGameAnswerDatas deck;
    for (int i = 0; i < kDeck; ++i) {
        auto c = std::make_shared<GuestGameAnswerData>();
        c->score = 1;
        c->quesion = "w" + std::to_string(i);
        deck.push_back(c);
    }
    return deck;
}

GuestGamePlayerDatas Teams(int n) {
    GuestGamePlayerDatas teams;
    for (int i = 0; i < n; ++i) {
        auto t = std::make_shared<GuestGamePlayerData>();
        t->name = "Team " + std::to_string(i);
        t->spName = "head1_" + std::to_string(i);
        t->index = i;
        t->score = (i * 7) % 5;
        t->milsec = 30000 + i * 911;
        teams.push_back(t);
    }
    return teams;
}

void BM_ResetQuesionsFullDeck(benchmark::State& state) {
    SingletonRegistry::ResetForTests();
    GuestGameMgr& mgr = GuestGameMgr::inst();
    engine::Random::InitState(5);
    mgr.SetQuesions(Deck());
    for (auto _ : state) {
        state.PauseTiming();
        // A turn's worth of dealt cards.
        for (int i = 0; i < 30; ++i) mgr.GetQuesion();
        state.ResumeTiming();
        mgr.ResetQuesions();
    }
    state.SetLabel("goal < 20 us");
    SingletonRegistry::ResetForTests();
}
BENCHMARK(BM_ResetQuesionsFullDeck)->Unit(benchmark::kMicrosecond);

void BM_FreshRankEightTeams(benchmark::State& state) {
    SingletonRegistry::ResetForTests();
    SetPlayerDatasNoSex& teams = SetPlayerDatasNoSex::inst();
    teams.SetPlayers(Teams(8), "YouDoIGuest");
    for (auto _ : state) teams.FreshRank();
    state.SetLabel("goal < 5 us");
    SingletonRegistry::ResetForTests();
}
BENCHMARK(BM_FreshRankEightTeams)->Unit(benchmark::kMicrosecond);

void BM_RosterSaveAndLoad(benchmark::State& state) {
    SingletonRegistry::ResetForTests();
    engine::testing::TempDir dir;
    engine::Prefs::Open(dir.path() / "prefs.db");
    GuestGameMgr& mgr = GuestGameMgr::inst();
    const GuestGamePlayerDatas teams = Teams(8);
    for (auto _ : state) {
        mgr.SavePlayerSets("YouDoIGuest", teams);
        benchmark::DoNotOptimize(mgr.GetPlayerSets("YouDoIGuest", {}));
    }
    engine::Prefs::Close();
    state.SetLabel("goal < 300 us");
    SingletonRegistry::ResetForTests();
}
BENCHMARK(BM_RosterSaveAndLoad)->Unit(benchmark::kMicrosecond);

void BM_PartyFrameMidTurn(benchmark::State& state) {
    SingletonRegistry::ResetForTests();
    engine::testing::HarnessOptions options;
    options.width = 1920;
    options.height = 1080;
    options.logLevel = engine::LogLevel::Error;
    auto harness = std::make_unique<engine::testing::Harness>(options);
    engine::Resources::SetRoot(std::filesystem::path(BRAMBLY_SOURCE_DIR) / "content");
    engine::Random::InitState(11);
    BoardGameSlots::Fill();
    HubEnglishSlots::Fill();
    PartyGameSlots::Fill();
    engine::GameObject::Create("entry")->AddComponent<ProjectEntry>();
    harness->Step(2);
    auto* module = harness->engine().GetModule<engine::DisplayModule>();
    SetPlayerDatasNoSex::inst().SetPlayers(Teams(6), "YouDoIGuest");
    GuestGameMgr::inst().SetQuesions(Deck());
    YouDoIGuestWindow::inst()->SetDataAndShow(SetPlayerDatasNoSex::inst().datas, 600, false, true);
    // Past the ready countdown, into the turn.
    harness->StepSeconds(7.0);
    for (auto _ : state) {
        const auto drawn = module->framesDrawn();
        harness->Step(1);
        if (module->framesDrawn() == drawn) {
            module->DrawFrame();
            module->display()->Present();
        }
    }
    state.SetLabel("goal < 8 ms");
    harness.reset();
    SingletonRegistry::ResetForTests();
}
BENCHMARK(BM_PartyFrameMidTurn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
