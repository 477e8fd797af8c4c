// Animal chess in the running app, headless at the screen main() opens: the real entry started as main()
// starts it, the hub window, the board group, the game's row, the seat set-up, then whole seeded games in
// which seat 1's moves (and in a two-children game seat 2's too) are picked from the rules by the computer
// player's own rule list and made by tapping the rows by path, to the result window: a victory and a
// defeat against the computer, a children's game with empty names, again, and leaving mid-game through
// the quit question. Screenshots of each step.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <set>

#include "core/language/LanguageManager.h"
#include "core/tasks/TaskManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/EffectChannels.h"
#include "engine/base/Random.h"
#include "engine/gui/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/QuietFork.h"
#include "engine/testing/Screenshots.h"
#include "engine/testing/TempDir.h"
#include "engine/testing/UiDriver.h"
#include "games/board/animalchess/AnimalChessWindow.h"
#include "games/board/animalchess/ChessItem.h"
#include "games/board/animalchess/DouShouQiAI.h"
#include "games/board/seats/ChessHeadMgr.h"
#include "games/board/seats/ChessPlayerSelectWindow.h"
#include "hub/morefun/MoreFunWindow.h"
#include "hub/windows/ExitGameWindow.h"
#include "tests/games/board/WindowBoard.h"
#include "tests/hub/AsMain.h"
#include "tests/hub/GroupRowPath.h"
#include "tests/hub/HubFixture.h"
#include "ui/message/MessageTip.h"

namespace {

constexpr const char* kW = "UIEngine/windows/";

class AnimalChessSceneTest : public HubFixture {
protected:
    explicit AnimalChessSceneTest(engine::testing::HarnessOptions options = as_main::Screen())
        : HubFixture(options) {}

    void Reseed(std::uint32_t seed) {
        engine::Random::InitState(seed);
        random.seed(seed);
    }
    void Start(std::uint32_t seed) {
        Reseed(seed);
        as_main::StartEntry();
        Step(2);
    }
    bool Tap(const std::string& path) {
        engine::testing::UiDriver ui(*harness);
        return ui.Tap(kW + path);
    }
    void Back() {
        engine::testing::UiDriver ui(*harness);
        ui.PressEscape();
    }
    void Seconds(double s) { harness->StepSeconds(s); }
    bool Shown(const std::string& path) const {
        engine::GameObject* go = harness->Find(kW + path);
        return go && go->activeInHierarchy();
    }
    std::string TextAt(const std::string& path) const {
        engine::GameObject* go = harness->Find(kW + path);
        engine::Text* t = go ? go->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    void Shot(const std::string& name) {
        engine::testing::UiDriver ui(*harness);
        const auto file = engine::testing::ScreenshotDir() / name;
        ASSERT_TRUE(ui.Screenshot(file)) << name;
        std::printf("screenshot: %s\n", file.c_str());
    }
    static bool Playing(const std::string& path) {
        for (int c = 0; c < engine::EffectChannels::channelCount(); ++c)
            if (auto clip = engine::EffectChannels::clipOn(c); clip && clip->path() == path) return true;
        return false;
    }
    static int GamesCounted() { return TaskManager::inst().GetTypeValue(13); }

    // The hub window, the board group, the animal-chess row: the seat set-up.
    void OpenSeatsFromTheHub() {
        MoreFunWindow::inst()->SetDataAndShow("MoreFun_Home");
        Seconds(0.5);
        ASSERT_TRUE(Tap("morefunwindow/tw/bg/groups/group2"));
        Seconds(0.6);
        ASSERT_TRUE(Shown("commongamegroupwindow"));
        ASSERT_TRUE(Tap(group_row::PathOf(*harness, OtherGameType::AnimalChess)));
        Seconds(0.6);
        ASSERT_TRUE(Shown("chessplayerselectwindow"));
    }
    // Seeded again here, so how a game goes depends on the game alone, not on what the app drew before.
    void StartGame(std::uint32_t seed = 0) {
        if (seed) Reseed(seed);
        ASSERT_TRUE(Tap("chessplayerselectwindow/btnStart"));
        Seconds(0.6);
        ASSERT_TRUE(Shown(window_board::kWin));
    }
    static AnimalChessWindow* Game() { return AnimalChessWindow::inst(); }

    // A person's move: the computer player's rule list for the side to play (a flip when it has none yet),
    // made by taps. Two rule lists can chase each other round the board for ever, so once a position comes
    // back a third time the person makes a capture if there is one, else a seeded random move.
    bool PersonMoves() {
        AnimalChessWindow* w = Game();
        std::optional<DouShouQiCtrl> move;
        if (++seen[Position()] >= 3) move = OtherMove();
        if (!move) {
            auto ai = std::make_shared<DouShouQiAI>();
            ai->mgr = w->chessMgr;
            ai->SetGroup(w->dataMgr.curPlayer->group());
            ai->OnGetNextCtrl.Add([&move](const DouShouQiCtrl& c) { move = c; });
            ai->Excute();
        }
        if (!move || !move->chess) return false;
        auto rowOf = [w](const ChessDataPtr& piece) {
            ChessItem* row = w->ItemOf(piece);
            return std::string(window_board::kWin) + "/center/chess/list/" + (row ? row->gameObject()->name() : "?");
        };
        if (!Tap(rowOf(move->chess))) return false;
        if (move->isOpen) return true;
        const int cell = move->nextPos.x + 4 * move->nextPos.y;
        return Tap(move->eatTager ? rowOf(move->eatTager) : window_board::Cell(cell));
    }
    // The board and the side to play, as text.
    static std::string Position() {
        AnimalChessWindow* w = Game();
        std::string out = std::to_string(w->dataMgr.curPlayer ? w->dataMgr.curPlayer->index : -1);
        for (const auto& c : w->chessMgr->chessAlive)
            out += " " + std::to_string(c->group) + std::to_string(c->num) + (DouShouQiMgr::IsHide(c) ? "h" : "") +
                   std::to_string(c->pos.x + 4 * c->pos.y);
        return out;
    }
    // A capture of the side to play, else one of its moves at random; none when it has no move.
    std::optional<DouShouQiCtrl> OtherMove() {
        DouShouQiMgr& board = *Game()->chessMgr;
        const int side = Game()->dataMgr.curPlayer->group();
        std::vector<DouShouQiCtrl> moves;
        for (const auto& p : board.chessAlive) {
            if (p->group != side || DouShouQiMgr::IsHide(p)) continue;
            for (const auto& cell : board.GetNearbyOneStep(p->pos)) {
                if (!board.CanMoveTo(p, cell)) continue;
                ChessDataPtr there = board.GetChessByPos(cell);
                if (there) return DouShouQiCtrl{p, cell, there, false};
                moves.push_back(DouShouQiCtrl{p, cell, nullptr, false});
            }
        }
        if (moves.empty()) return std::nullopt;
        return moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)];
    }
    // Plays the people's turns until the result window shows; the number of moves made, -1 when stuck.
    int PlayToTheEnd(int maxSeconds = 240) {
        seen.clear();
        int moves = 0;
        for (int frame = 0; frame < maxSeconds * 60; ++frame) {
            if (Shown("animalchessoverwindow")) return moves;
            AnimalChessWindow* w = Game();
            if (w->dataMgr.curPlayer && !w->IsComputerTurn() && !w->IsBlocked() && !w->isOver) {
                if (!PersonMoves()) return -1;
                ++moves;
                if (moves == 6) Shot(shotPrefix + "_mid_game.png");
            }
            Step();
        }
        return -1;
    }

    std::string shotPrefix = "board_scene";
    std::map<std::string, int> seen;
    std::mt19937 random{1};
    SlotRecorder slots;
};

TEST_F(AnimalChessSceneTest, FromTheHubSeatOneBeatsTheComputerThenTheComputerOpensTheNextGame) {
    Start(1);
    OpenSeatsFromTheHub();
    Shot("board_scene_setup_en.png");
    StartGame(6);
    EXPECT_EQ(TextAt("animalchesswindow/center/player/p2/txtName"), "AI Robot");
    ASSERT_GE(PlayToTheEnd(), 1);
    EXPECT_TRUE(Shown("animalchessoverwindow/center/title/vectory"));
    EXPECT_TRUE(Playing("se/win"));
    EXPECT_EQ(GamesCounted(), 1);
    Seconds(0.4);
    Shot("board_scene_victory.png");

    // Again: the computer begins, a second after the deal and a second of thinking.
    ASSERT_TRUE(Tap("animalchessoverwindow/center/btns/btnAgain"));
    auto faceUp = [] {
        int n = 0;
        for (const auto& c : Game()->chessMgr->chessAlive) n += DouShouQiMgr::IsHide(c) ? 0 : 1;
        return n;
    };
    Seconds(1.9);
    EXPECT_EQ(faceUp(), 0);
    Seconds(0.2);
    EXPECT_EQ(faceUp(), 1);
    EXPECT_EQ(GamesCounted(), 1);
}

TEST_F(AnimalChessSceneTest, TheComputerWinsAndTheDefeatSounds) {
    Start(1);
    OpenSeatsFromTheHub();
    StartGame(4);
    shotPrefix = "board_scene_defeat";
    ASSERT_GE(PlayToTheEnd(), 1);
    EXPECT_TRUE(Shown("animalchessoverwindow/center/title/fail"));
    EXPECT_TRUE(Playing("se/lose"));
    EXPECT_EQ(GamesCounted(), 1);
    Seconds(0.4);
    Shot("board_scene_defeat.png");
    // Leave: the result and the game go, the seat set-up is on top again.
    ASSERT_TRUE(Tap("animalchessoverwindow/center/btns/btnLeave"));
    Seconds(0.8);
    EXPECT_FALSE(harness->Find(std::string(kW) + window_board::kWin));
    EXPECT_TRUE(ChessPlayerSelectWindow::inst()->isTop());
}

TEST_F(AnimalChessSceneTest, TwoChildrenWithoutNamesAreCalledPlayerOneAndPlayerTwo) {
    Start(1);
    OpenSeatsFromTheHub();
    // Seat 2 takes a person's head: no computer plays.
    ASSERT_TRUE(Tap("chessplayerselectwindow/players/listPlayer/content/player1/iconBg"));
    Seconds(0.4);
    ASSERT_TRUE(Tap("chessplayerheadselectwindow/tw/bg/listPlayer/content/head3"));
    ASSERT_TRUE(Tap("chessplayerheadselectwindow/tw/bg/btnClose"));
    Seconds(0.4);
    StartGame(2);
    EXPECT_EQ(Game()->playerType, AnimalChessWindow::PlayType::Peoples);
    EXPECT_EQ(TextAt("animalchesswindow/center/player/p1/txtName"), "Player 1");
    EXPECT_EQ(TextAt("animalchesswindow/center/player/p2/txtName"), "Player 2");
    Seconds(0.5);
    EXPECT_EQ(ShownTips(), (std::vector<std::string>{"Turn: Player 1"}));
    shotPrefix = "board_scene_children";
    ASSERT_GE(PlayToTheEnd(), 2);
    const std::string winner = TextAt("animalchessoverwindow/center/title/vectoryPeople");
    const bool draw = Shown("animalchessoverwindow/center/title/peace");
    EXPECT_TRUE(draw || winner == "Player 1 wins!" || winner == "Player 2 wins!") << winner;
    EXPECT_EQ(GamesCounted(), 1);
    Seconds(0.4);
    Shot("board_scene_children_result.png");
}

TEST_F(AnimalChessSceneTest, BackMidGameAsksToQuitResumesThenLeavesWithoutCountingAGame) {
    Start(11);
    OpenSeatsFromTheHub();
    StartGame();
    Seconds(1.1);
    ASSERT_TRUE(PersonMoves());
    Seconds(0.5);
    Back();
    Seconds(0.4);
    ASSERT_TRUE(ExitGameWindow::inst()->isShowing);
    Shot("board_scene_quit_question.png");
    ASSERT_TRUE(Tap("exitgamewindow/btns/btnResume"));
    Seconds(0.4);
    EXPECT_TRUE(Game()->isTop());
    Back();
    Seconds(0.4);
    ASSERT_TRUE(Tap("exitgamewindow/btns/btnClose"));
    Seconds(0.8);
    EXPECT_FALSE(harness->Find(std::string(kW) + window_board::kWin));
    EXPECT_EQ(GamesCounted(), 0);
}

TEST_F(AnimalChessSceneTest, TheSetUpInChineseAndArabic) {
    Start(1);
    for (auto [type, name] : {std::pair{LanguageType::CN, "cn"}, std::pair{LanguageType::ALB, "alb"}}) {
        LanguageManager::inst().SetLanguageType(type);
        OpenSeatsFromTheHub();
        Shot(std::string("board_scene_setup_") + name + ".png");
        StartGame();
        Seconds(1.2);
        Shot(std::string("board_scene_board_") + name + ".png");
        Back();
        Seconds(0.4);
        ASSERT_TRUE(Tap("exitgamewindow/btns/btnClose"));
        Seconds(0.8);
        Back();
        Seconds(0.8);
        Back();  // the group window
        Seconds(0.6);
        Back();  // the hub window
        Seconds(0.6);
    }
}

// The data folder is made before the engine, so a second engine can start on it.
struct KilledDataFolder {
    engine::testing::TempDir data;
};

class AnimalChessKillTest : public KilledDataFolder, public AnimalChessSceneTest {
protected:
    static engine::testing::HarnessOptions On(const std::filesystem::path& dir) {
        engine::testing::HarnessOptions options = as_main::Screen();
        options.dataDir = dir;
        options.logLevel = engine::LogLevel::Silent;
        return options;
    }
    AnimalChessKillTest() : AnimalChessSceneTest(On(data.path())) {}

    // In the child: seat 2 takes another robot head, one game is played to its result. False on a fault.
    bool ChangeTheHeadAndPlayOneGame() {
        Start(1);
        MoreFunWindow::inst()->SetDataAndShow("MoreFun_Home");
        Seconds(0.5);
        if (!Tap("morefunwindow/tw/bg/groups/group2")) return false;
        Seconds(0.6);
        if (!Tap(group_row::PathOf(*harness, OtherGameType::AnimalChess))) return false;
        Seconds(0.6);
        if (!Tap("chessplayerselectwindow/players/listPlayer/content/player1/iconBg")) return false;
        Seconds(0.4);
        if (!Tap("chessplayerheadselectwindow/tw/bg2/listRobot/content/head2")) return false;
        if (!Tap("chessplayerheadselectwindow/tw/bg/btnClose")) return false;
        Seconds(0.4);
        Reseed(6);
        if (!Tap("chessplayerselectwindow/btnStart")) return false;
        Seconds(0.6);
        return PlayToTheEnd() >= 1 && GamesCounted() == 1;
    }
};

TEST_F(AnimalChessKillTest, TheSeatsAndTheGameCountOutliveAKill) {
    const std::string robotHead = [] {
        const auto names = ChessHeadMgr::inst().GetHeadNames(ChessHeadMgr::HeadType::Robot);
        return names.size() > 2 ? names[2] : std::string();
    }();
    ASSERT_FALSE(robotHead.empty());
    pid_t child = engine::testing::QuietFork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        if (ChangeTheHeadAndPlayOneGame()) raise(SIGKILL);
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child's game did not reach its result";
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    // The app again, on the same file.
    harness.reset();
    SingletonRegistry::ResetForTests();
    harness = std::make_unique<engine::testing::Harness>(On(data.path()));
    Start(11);
    const auto saved = nlohmann::json::parse(engine::Prefs::GetString("AnimalChess"), nullptr, false);
    ASSERT_TRUE(saved.is_object()) << engine::Prefs::GetString("AnimalChess");
    const auto& seat2 = saved["list"][1];
    EXPECT_EQ(seat2["spName"], robotHead);
    EXPECT_EQ(seat2["isRobot"], true);
    EXPECT_EQ(seat2["robotIdx"], 2);
    EXPECT_EQ(GamesCounted(), 1);
}

}  // namespace

