// The whole app under a seeded monkey (see Monkey.h), as main() starts it, on a 960 x 540 landscape screen
// and a fresh data folder holding 300 diamonds. Yes on the quit question ends the app; the next start goes
// on with the same folder. Every 2 virtual minutes, and at the end, the way home must work: the right-hand
// button of any box, a 2 s hold on a child lock, then up to 15 back keys a second apart leave the home
// screen on top with no box and no slide blocker. Games random input seldom reaches are on a table of detours
// (Detours()): each check then takes the monkey into the next one whose window it has not yet seen and leaves it
// playing there; before the last check a brief sweep opens each one still unseen, plays there for 1.5 s and
// goes home. Every restart keeps the pages owned and the games unlocked before it.
//
// It fails on a crash or sanitizer report, an error logged that is not in allowed_errors.txt, the slide
// blocker up for more than 2 s, a frame taking more than 5 s of wall time, a failed way home, or a seed that
// never brought every window of MonkeyWindows.h to the top. A failure prints the seed, the frame, the window
// stack and the last actions; BRAMBLY_MONKEY_SEED replays a seed exactly, BRAMBLY_MONKEY_FRAMES runs longer.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/economy/MoneyManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/StandInOverlay.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TempDir.h"
#include "games/english/data/EnglishLearnStateMgr.h"
#include "games/puzzle/schulte/SchultCubeWindow.h"
#include "hub/book/TavoBookMgr.h"
#include "hub/catalogue/OtherGameMgr.h"
#include "hub/home/MainPanel.h"
#include "hub/levels/CommonLvlLists.h"
#include "hub/morefun/MoreFunWindow.h"
#include "hub/wrap/OtherGameWrap.h"
#include "services/gate/ParentGate.h"
#include "services/house/MoreGameWindow.h"
#include "tests/hub/AsMain.h"
#include "tests/hub/HubFixture.h"
#include "tests/hub/monkey/Monkey.h"
#include "tests/hub/monkey/MonkeyWindows.h"
#include "ui/message/MessageBoxManager.h"
#include "ui/transition/WindowTransformManager.h"
#include "ui/window/WindowManager.h"

extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

constexpr int kFramesPerSecond = 60;
constexpr long kEscapeEvery = 2L * 60 * kFramesPerSecond;
constexpr double kLongestBlock = 2.0;
constexpr double kLongestFrame = 5.0;
constexpr double kDetourStep = 0.5;
constexpr double kSweepPlay = 1.5;

// How a child gets to a window random input seldom brings up: from home, the hub's row for the game (or the
// group), as its tap does, then steps inside: a button by path under UIEngine/windows/ (a path ending in '/'
// taps the first list item under it), the back key, or counting the Schulte grid through. A level list opened
// on the way is entered at its first level. A few windows need what a child who played long would have
// brought about first (prepare, through the app's own managers). Deeper windows come before the ones passed on
// the way, so one trip shows them all.
constexpr std::string_view kBackKey = "<back key>";
constexpr std::string_view kCountThrough = "<count the grid through>";

struct Detour {
    std::string_view window;  // skipped once this has been on top
    OtherGameType game = OtherGameType::NONE;
    OtherGameGroupType group = OtherGameGroupType::NONE;
    std::vector<std::string_view> steps;
    void (*prepare)() = nullptr;
};

// Nine letters learned, as over a few days of play: the English hub then offers its daily review.
void LearnNineLetters() {
    auto& learned = EnglishLearnStateMgr::inst();
    for (int id = 1; learned.GetLearnedCount() < EnglishLearnStateMgr::ReviveCountMin; ++id)
        learned.LearnAlphabet(id, true);
}

const std::vector<Detour>& Detours() {
    using T = OtherGameType;
    using G = OtherGameGroupType;
    constexpr std::string_view kSeatsStart = "chessplayerselectwindow/btnStart";
    constexpr std::string_view kMapConfirm = "chessmapselectwindow/mapSelectCom/btnConfirm";
    constexpr std::string_view kPartyStart = "setplayerpartygamepanel/center/btnStart";
    constexpr std::string_view kTurnsStart = "infopartygamepanel/bottom/btnStart";
    // The word and number choices share the letters' layout.
    constexpr std::string_view kChoice = "alphabetselectwindow/";
    static const std::vector<Detour> kDetours = {
        {"DollCollectionWindow", T::DollCatcher, {}, {"catchdollwindow/top2/topPar/btnBg"}},
        {"DollHeadSelectWindow", T::DollCatcher, {}, {"catchdollwindow/top2/topPar/btnHead"}},
        {"CatchDollWindow", T::DollCatcher, {}, {}},
        {"AnimalChessWindow", T::AnimalChess, {}, {kSeatsStart}},
        {"SettingWindow", {}, {}, {"morefunwindow/top/btnSet"}},
        {"SnakeChessWindow", T::SnakeChess, {}, {kSeatsStart, kMapConfirm}},
        {"LudoChessWindow", T::FlyChess, {}, {kSeatsStart, kMapConfirm}},
        {"SharpChessWindow", T::SharpChess, {}, {kSeatsStart}},
        {"OtherGamePanel", T::Weight, {}, {}},
        {"PlayRuleOgOgWindow", T::Sudoku, {}, {"sudokuwindow/top/btnGuide", kBackKey, kBackKey}},
        {"ExitGameWindow", T::Sudoku, {}, {kBackKey}},
        {"SudokuWindow", T::Sudoku, {}, {}},
        {"CommonPassWindow", T::SchultCube, {}, {kCountThrough}},
        {"SchultCubeWindow", T::SchultCube, {}, {}},
        {"KidFindGameEasyWindow", T::FindSame, {}, {}},
        {"KidMemoryGameWindow", T::Memory, {}, {}},
        {"KidMatchWindow", T::Match, {}, {}},
        {"DragLineWindow", T::DragLine, {}, {}},
        {"LinkNumberWindow", T::LinkLine, {}, {}},
        {"LockScreenWindow", T::YouDoIGuest, {}, {kPartyStart, kTurnsStart, "youdoiguestwindow/topMenu/top/btnLock"}},
        {"YouDoIGuestWindow", T::YouDoIGuest, {}, {kPartyStart, kTurnsStart}},
        {"InfoPartyGamePanel", T::YouDoIGuest, {}, {kPartyStart}},
        {"EnglishReviewWindow",
         {},
         G::EnglishGameGroup,
         {"englishgamegroupwindow/killVirus/common/btnKill", "englishgamegroupwindow/btnVirus"},
         &LearnNineLetters},
        {"EnglishCollectionWindow", {}, G::EnglishGameGroup, {"englishgamegroupwindow/btnCollection"}},
        {"AlphabetDrawWindow", T::WriteUnit, {}, {kChoice}},
        {"AlphabetSelectGroupWindow", T::ListenUnit, {}, {}},
        {"EnglishWordGuestWindow", T::GuestWord, {}, {kChoice}},
        {"EnglishWordSelectWindow", T::LearnWord, {}, {}},
        {"OGUnitDrawWindow", T::WriteNumber, {}, {kChoice}},
        {"CommonGameGroupWindow", {}, G::MathGameGroup, {}},
        {"ShopWindow", {}, {}, {}},
        {"ParentCenterEnterWindow", {}, {}, {}},
        {"MoreGameWindow", {}, {}, {}},
        {"TavoBookWindow", {}, {}, {}},
    };
    return kDetours;
}

long EnvOr(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtol(value, nullptr, 10) : fallback;
}

std::vector<std::string> AllowedErrors() {
    std::vector<std::string> lines;
    std::ifstream in(BRAMBLY_SOURCE_DIR "/tests/hub/monkey/allowed_errors.txt");
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    return lines;
}

class MonkeyRun;
MonkeyRun* gRun = nullptr;

class MonkeyRun {
public:
    MonkeyRun(std::uint32_t seed, long frames)
        : seed_(seed), frames_(frames), monkey_(seed), allowed_(AllowedErrors()) {
        gRun = this;
        if (__sanitizer_set_death_callback)
            __sanitizer_set_death_callback([] {
                if (gRun) gRun->Report("the process is dying (sanitizer report above)");
            });
        hook_ = engine::AddLogHook([this](std::string_view message, std::string_view, engine::LogType type) {
            if (type == engine::LogType::Log || type == engine::LogType::Warning) return;
            for (const auto& line : allowed_)
                if (message.find(line) != std::string_view::npos) return;
            std::lock_guard lock(mutex_);
            errors_.emplace_back(message);
        });
    }
    ~MonkeyRun() {
        engine::RemoveLogHook(hook_);
        harness_.reset();
        HubFixture::ResetStatics();
        as_main::FillSlots();
        gRun = nullptr;
    }

    void Run() {
        Start(true);
        nextAction_ = monkey_.NextPause();
        while (frame_ < frames_ && failure_.empty()) {
            PlayFrame();
            if (frame_ > 0 && frame_ % kEscapeEvery == 0) {
                Escape();
                if (const Detour* next = NextDetour(); next && failure_.empty()) TakeDetour(*next);
            }
        }
        if (failure_.empty()) Escape();
        for (const Detour* next = NextDetour(); next && failure_.empty(); next = NextDetour()) {
            TakeDetour(*next);
            for (int i = 0; i < kSweepPlay * kFramesPerSecond && failure_.empty(); ++i) PlayFrame();
            Escape();
        }
        if (failure_.empty()) {
            for (std::string_view window : kMonkeyWindows)
                if (!seen_.contains(std::string(window))) Fail(engine::Concat(window, " never came to the top"));
        }
        EXPECT_TRUE(failure_.empty()) << failure_;
        std::printf("monkey seed %u: %ld frames, %d starts, %zu windows on top:", seed_, frame_, starts_, seen_.size());
        for (const auto& w : seen_) std::printf(" %s", w.c_str());
        std::printf("\n");
    }

    void Report(const std::string& why) const {
        std::fprintf(stderr, "\nmonkey: seed %u failed at frame %ld: %s\nwindow stack (bottom first):", seed_, frame_,
                     why.c_str());
        for (const auto& w : WindowManager::inst().GetWindows())
            if (w) std::fprintf(stderr, " %s", std::string(w->ClassName()).c_str());
        std::fprintf(stderr, "\nlast actions:\n");
        for (const auto& a : monkey_.history()) std::fprintf(stderr, "  %s\n", a.c_str());
        std::fprintf(stderr, "replay: BRAMBLY_MONKEY_SEED=%u BRAMBLY_MONKEY_FRAMES=%ld\n", seed_, frames_);
    }

private:
    // The app as main() starts it; the first start also seeds the engine's generator and puts 300 diamonds in.
    void Start(bool first) {
        if (!first) {
            pages_ = TavoBookMgr::inst().owned;
            games_ = UnlockedGames();
            harness_.reset();
            HubFixture::ResetStatics();
            as_main::FillSlots();
        }
        engine::testing::HarnessOptions options;
        options.width = 960;
        options.height = 540;
        options.dataDir = data_.path();
        options.logLevel = engine::LogLevel::Error;
        harness_ = std::make_unique<engine::testing::Harness>(options);
        if (first) engine::Random::InitState(seed_);
        as_main::StartEntry();
        if (first) {
            MoneyManager::inst().AddMoney(300, MoneyManager::Money1);
            MoneyManager::inst().Save();
        }
        ++starts_;
        monkey_.Note(engine::Concat("start ", starts_));
        // Every page owned before the quit is still owned.
        const auto& owned = TavoBookMgr::inst().owned;
        for (int id : pages_)
            if (std::find(owned.begin(), owned.end(), id) == owned.end())
                Fail(engine::Concat("page ", id, " was lost over a restart"));
        const auto games = UnlockedGames();
        for (OtherGameType type : games_)
            if (!games.contains(type))
                Fail(engine::Concat(OtherGameTypeName(type), "'s unlock was lost over a restart"));
    }

    static std::set<OtherGameType> UnlockedGames() {
        std::set<OtherGameType> out;
        for (const auto& [type, game] : OtherGameMgr::inst().games)
            if (game && OtherGameMgr::inst().IsUnlock(type, game->unlock_item, game->unlock_value)) out.insert(type);
        return out;
    }

    void StepChecked() {
        const auto began = std::chrono::steady_clock::now();
        harness_->Step();
        ++frame_;
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        if (took > kLongestFrame) Fail(engine::Concat("a frame took ", took, " s of wall time"));
        {
            std::lock_guard lock(mutex_);
            if (!errors_.empty()) Fail("error logged: " + errors_.front());
            errors_.clear();
        }
        if (Window* top = WindowManager::inst().topWindow()) seen_.insert(std::string(top->ClassName()));
        engine::GameObject* blocker = WindowTransformManager::inst().topGo.Get();
        blocked_ = blocker && blocker->activeInHierarchy() ? blocked_ + 1 : 0;
        if (blocked_ > kLongestBlock * kFramesPerSecond) Fail("the slide blocker stayed up over 2 s");
        if (harness_->engine().quitRequested()) {
            monkey_.Note("the app quit");
            Start(false);
        }
    }

    // A frame of random input: the monkey's next action when it is due, then the frame.
    void PlayFrame() {
        if (frame_ >= nextAction_) {
            monkey_.Act(*harness_, frame_);
            nextAction_ = frame_ + monkey_.NextPause();
        }
        StepChecked();
    }

    void StepSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * kFramesPerSecond) && failure_.empty(); ++i) StepChecked();
    }

    bool AtHome() const {
        engine::GameObject* blocker = WindowTransformManager::inst().topGo.Get();
        return WindowManager::inst().topWindow() == MainPanel::inst() && !MessageBoxManager::inst().isShowingMsgBox() &&
               !(blocker && blocker->activeInHierarchy());
    }

    // The way home from wherever the monkey left the app.
    void Escape() {
        monkey_.Note("escape check");
        StepSeconds(1.0);
        for (int backs = 0; backs <= 15 && failure_.empty(); ++backs) {
            if (Monkey::AnswerTopBoxRight(*harness_)) {
                monkey_.Note("escape: right-hand button of the box");
                StepSeconds(1.0);
            }
            if (Monkey::HoldChildLock(*harness_, 2.0)) {
                monkey_.Note("escape: held the child lock");
                StepSeconds(1.0);
            }
            if (AtHome()) return;
            if (backs == 15) break;
            monkey_.Note("escape: back");
            engine::testing::UiDriver(*harness_).PressEscape();
            StepSeconds(1.0);
        }
        if (failure_.empty()) Fail("15 back keys did not lead home");
    }

    const Detour* NextDetour() {
        for (const Detour& detour : Detours())
            if (!seen_.contains(std::string(detour.window)) && !tried_.contains(detour.window)) return &detour;
        return nullptr;
    }

    // From home, as a child gets there; the monkey goes on from wherever it ends.
    void TakeDetour(const Detour& detour) {
        tried_.insert(detour.window);
        monkey_.Note(engine::Concat("detour to ", detour.window));
        // The house-advert button puts up the gate, then opens the adverts once a grown-up answers it.
        if (detour.window == "ParentCenterEnterWindow") {
            ParentGate::Guard([] {});
            StepSeconds(kDetourStep);
            return;
        }
        if (detour.window == "ShopWindow") {
            OtherGameWrap::OpenGetDiamondWindow({}, "monkey");
            StepSeconds(kDetourStep);
            return;
        }
        // Random taps reach the home screen's book button on most runs, not on all.
        if (detour.window == "TavoBookWindow") {
            DetourTap("mainpanel/top/topLeftP/left/btnTuJian");
            return;
        }
        if (detour.window == "MoreGameWindow") {
            if (MoreGameWindow* window = MoreGameWindow::inst()) window->Show();
            StepSeconds(kDetourStep);
            return;
        }
        if (detour.prepare) detour.prepare();
        MoreFunWindow::inst()->SetDataAndShow("");
        StepSeconds(kDetourStep);
        auto& games = OtherGameMgr::inst();
        if (detour.group != OtherGameGroupType::NONE) {
            games.JumpGameGroup(detour.group, OtherGameMgr::OtherGameEntry::OGEntry_MoreFunGroup);
            StepSeconds(kDetourStep);
        }
        if (detour.game != OtherGameType::NONE) {
            games.JumpGame(detour.game, 0, OtherGameMgr::OtherGameEntry::OGEntry_MoreFunGroup);
            StepSeconds(2 * kDetourStep);
            if (CommonLvlLists::HasList(detour.game)) DetourTap("commonlvlwindow/list/content/item0");
        }
        for (std::string_view step : detour.steps) {
            if (step == kBackKey) {
                monkey_.Note("detour: back");
                engine::testing::UiDriver(*harness_).PressEscape();
                StepSeconds(kDetourStep);
            } else if (step == kCountThrough) {
                CountThrough();
            } else {
                DetourTap(step);
            }
        }
    }
    // Taps only what a finger there would hit: first closes what came up unasked over it (an advert, a game's
    // how-to-play pages), as a child would, and waits a second for it once.
    void DetourTap(std::string_view path) {
        const std::string wanted = engine::Concat("UIEngine/windows/", path);
        for (int tries = 0; tries < 2 && failure_.empty(); ++tries) {
            CloseCovers();
            if (const std::string at = DetourTarget(wanted); !at.empty()) {
                monkey_.Note("detour: tap " + at);
                engine::testing::UiDriver(*harness_).Tap(at);
                StepSeconds(kDetourStep);
                return;
            }
            StepSeconds(1.0);
        }
        monkey_.Note("detour: nothing to tap at " + wanted);
    }
    void CloseCovers() {
        engine::testing::UiDriver ui(*harness_);
        if (const engine::StandInOverlay* overlay = engine::StandInOverlay::instance();
            overlay && overlay->showsAdvert()) {
            monkey_.Note("detour: close the advert");
            ui.Tap("StandInOverlay/advert/btnClose");
            StepSeconds(kDetourStep);
        }
        if (WindowManager::inst().IsTopExactly("PlayRuleOgOgWindow")) {
            monkey_.Note("detour: close the how-to-play pages");
            ui.Tap("UIEngine/windows/playruleogwindow/tw/btnClose");
            StepSeconds(kDetourStep);
        }
    }
    // The Schulte grid on top, its numbers tapped in order as a child counting reads them.
    void CountThrough() {
        auto* grid = dynamic_cast<SchultCubeWindow*>(WindowManager::inst().topWindow());
        if (!grid) {
            monkey_.Note("detour: no grid to count through");
            return;
        }
        monkey_.Note("detour: count the grid through");
        const std::vector<int> numbers = grid->numbers;
        engine::testing::UiDriver ui(*harness_);
        for (int n = 1; n <= static_cast<int>(numbers.size()) && failure_.empty(); ++n) {
            const auto at = std::find(numbers.begin(), numbers.end(), n) - numbers.begin();
            if (at == static_cast<long>(numbers.size())) break;
            ui.Tap(engine::Concat("UIEngine/windows/schultcubewindow/game/nums/grid/num", at));
            StepSeconds(0.1);
        }
        StepSeconds(2 * SchultCubeWindow::kWinDelay + kDetourStep);
    }
    // The path of the reachable object at wanted, or of the first list item under it when wanted ends in '/'.
    std::string DetourTarget(const std::string& wanted) {
        const bool underList = wanted.ends_with('/');
        for (engine::GameObject* go : Monkey::Reachable(*harness_)) {
            const std::string at = go->transform()->GetPath();
            if (underList ? at.find(wanted) != std::string::npos && at.find("ontent/") != std::string::npos
                          : at.ends_with(wanted))
                return at;
        }
        return {};
    }

    void Fail(const std::string& why) {
        if (!failure_.empty()) return;
        failure_ = engine::Concat("seed ", seed_, ", frame ", frame_, ": ", why);
        Report(why);
    }

    const std::uint32_t seed_;
    const long frames_;
    Monkey monkey_;
    const std::vector<std::string> allowed_;
    engine::testing::TempDir data_;
    std::unique_ptr<engine::testing::Harness> harness_;
    long frame_ = 0;
    long nextAction_ = 0;
    int starts_ = 0;
    int blocked_ = 0;
    int hook_ = 0;
    std::set<std::string> seen_;
    std::set<std::string_view> tried_;
    std::vector<int> pages_;
    std::set<OtherGameType> games_;
    std::string failure_;
    std::mutex mutex_;
    std::vector<std::string> errors_;
};

TEST(Monkey, TheWholeAppStaysWellUnderRandomInput) {
    HubFixture::ResetStatics();
    as_main::FillSlots();
    const auto seed = static_cast<std::uint32_t>(EnvOr("BRAMBLY_MONKEY_SEED", 1));
    const long frames = EnvOr("BRAMBLY_MONKEY_FRAMES", 15000);
    MonkeyRun(seed, frames).Run();
}

}  // namespace
