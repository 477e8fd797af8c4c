// The party guessing game. Goals: dealing the full deck back (ResetQuesions on every English word but the
// numbers) under 20 us; ranking 8 teams under 5 us; saving and loading a roster of 8 teams on the SQLite
// store under 300 us; a frame mid-turn at 1920 x 1080 on the software renderer under 8 ms of CPU.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/entry/SingletonRegistry.h"
#include "engine/base/Random.h"
#include "engine/render/Display.h"
#include "engine/render/DisplayModule.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempDir.h"
#include "engine/testing/UiDriver.h"
#include "games/puzzle/party/GuestGameMgr.h"
#include "games/puzzle/party/SetPlayerDatasNoSex.h"
#include "games/puzzle/party/YouDoIGuestWindow.h"
#include "hub/launchers/YouDoIGuestWrap.h"
#include "hub/morefun/MoreFunWindow.h"
#include "tests/hub/AsMain.h"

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

// The app as main() starts it on its 1920 x 1080 screen, the game reached from the hub's party group through
// its launcher and both panels (all stay open beneath it) with six teams, the turn running on the full deck
// of picture cards.
struct PartyScreen {
    static constexpr const char* kW = "UIEngine/windows/";
    std::unique_ptr<engine::testing::Harness> harness;
    std::unique_ptr<engine::testing::UiDriver> ui;
    engine::DisplayModule* module = nullptr;
    bool ready = false;

    PartyScreen() {
        SingletonRegistry::ResetForTests();
        engine::testing::HarnessOptions options = as_main::Screen();
        options.logLevel = engine::LogLevel::Error;
        harness = std::make_unique<engine::testing::Harness>(options);
        engine::Resources::SetRoot(std::filesystem::path(BRAMBLY_SOURCE_DIR) / "content");
        engine::Random::InitState(11);
        as_main::StartEntry();
        harness->Step(2);
        module = harness->engine().GetModule<engine::DisplayModule>();
        ui = std::make_unique<engine::testing::UiDriver>(*harness);
        // The rules pager has been seen.
        engine::Prefs::SetInt("YOU_DO_I_GUEST_GUIDE9", 1);
        // The windows a child passes on the way stay open beneath: the party group, then the game's row.
        MoreFunWindow::inst()->SetDataAndShow("MoreFun_Home");
        harness->StepSeconds(0.5);
        if (!ui->Tap(std::string(kW) + "morefunwindow/tw/bg/groups/group5")) return;
        harness->StepSeconds(0.5);
        YouDoIGuestWrap::Jump(0);
        harness->StepSeconds(0.6);
        for (int i = 0; i < 4; ++i) {
            ui->Tap(std::string(kW) + "setplayerpartygamepanel/center/btnAdd");
            harness->StepSeconds(0.6);
        }
        if (!ui->Tap(std::string(kW) + "setplayerpartygamepanel/center/btnStart")) return;
        harness->StepSeconds(0.6);
        if (!ui->Tap(std::string(kW) + "infopartygamepanel/bottom/btnStart")) return;
        // Past the slide-in and the first ready countdown, into the turn.
        harness->StepSeconds(6.0);
        ready = YouDoIGuestWindow::inst()->isTurnRunning;
    }
    ~PartyScreen() {
        ui.reset();
        harness.reset();
        SingletonRegistry::ResetForTests();
    }
    // One frame, drawn: the engine draws a frame whose scene changed; an unchanged one is drawn all the same.
    void Frame() {
        const auto drawn = module->framesDrawn();
        harness->Step(1);
        if (module->framesDrawn() != drawn) return;
        module->DrawFrame();
        module->display()->Present();
    }
};

// A frame of the running turn: the clock ticking over a picture card.
void BM_PartyFrameMidTurn(benchmark::State& state) {
    PartyScreen s;
    if (!s.ready) state.SkipWithError("the turn did not start");
    for (auto _ : state) s.Frame();
    state.SetLabel("goal < 8 ms");
}
BENCHMARK(BM_PartyFrameMidTurn)->Unit(benchmark::kMillisecond);

// The frame of a guessed card: the score written, the next picture card loaded and shown.
void BM_PartyFrameNextCard(benchmark::State& state) {
    PartyScreen s;
    if (!s.ready) state.SkipWithError("the turn did not start");
    YouDoIGuestWindow* w = YouDoIGuestWindow::inst();
    GuestGameMgr& mgr = GuestGameMgr::inst();
    for (auto _ : state) {
        if (mgr.quesions.size() < 2) {
            state.PauseTiming();
            mgr.ResetQuesions();
            state.ResumeTiming();
        }
        w->ClickRight();
        s.Frame();
    }
    state.SetLabel("goal < 8 ms");
}
BENCHMARK(BM_PartyFrameNextCard)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
