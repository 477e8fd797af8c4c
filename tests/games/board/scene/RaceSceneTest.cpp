// Snakes and ladders and tic-tac-toe in the running app, headless at the screen main() opens: the real entry
// started as main() starts it, the hub window, the board group, the game's row, the seat set-up and, for
// snakes and ladders, the map window, then seeded games played to the winner window by tapping the die and
// the cells by path, with the computer seats playing themselves. Snakes and ladders plays on a short extra
// map (a bundle in the data folder, see SmallBoards.h), so a whole game stays short. Each finished game
// counts one task of its game; a game left through the quit question counts none.

#include <gtest/gtest.h>

#include <string>

#include "games/board/sharp/SharpChessWindow.h"
#include "games/board/snake/SnakeChessWindow.h"
#include "hub/launchers/SnakeChessWrap.h"
#include "hub/maps/OtherGameMapMgr.h"
#include "tests/games/board/SmallBoards.h"
#include "tests/games/board/scene/BoardSceneFixture.h"

namespace {

using Type = OtherGameType;

class RaceSceneTest : public BoardSceneFixture {
protected:
    RaceSceneTest() { Start(1); }

    // Taps seat 1's die whenever it may roll, until the winner window shows.
    bool PlaySnakes(int maxSeconds = 600) {
        for (int frame = 0; frame < maxSeconds * 60; ++frame) {
            if (Shown(kWin)) return true;
            SnakeChessWindow* w = Window<SnakeChessWindow>("snakechesswindow");
            if (!w) return false;
            const TurnGamePlayerPtr p = w->dataMgr.curPlayer;
            if (p && !p->isComputer && w->canClickDice && !w->isEnding)
                if (!Tap("snakechesswindow/center/chess/diceLayout/dice" + std::to_string(p->index + 1))) return false;
            Step();
        }
        return false;
    }
};

// ---- Snakes and ladders ----

class SnakesSceneTest : public RaceSceneTest {
protected:
    void Open(std::uint32_t seed) {
        AddShortMap(SnakeChessWrap::kMapGroup, OtherGameMapMgr::SNAKE_MAP_KEY, "SnakeRoad/road", small_boards::Snakes());
        OpenSeats(Type::SnakeChess);
    }
};

TEST_F(SnakesSceneTest, SeatOneWinsAComputerWinsTheReplayAndTheQuitQuestion) {
    Open(0);
    StartOnTheShownMap(2, "snakechesswindow");
    EXPECT_EQ(TextAt("snakechesswindow/player/bottom/p3/txtName"), "AI Robot");
    ASSERT_TRUE(PlaySnakes());
    SnakeChessWindow* w = Window<SnakeChessWindow>("snakechesswindow");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->chessMgr.winPlayers, std::vector<int>{0});
    EXPECT_EQ(TextAt(std::string(kWin) + "/content/eff/Image/txtName"), "Player 1");
    EXPECT_EQ(WinnerColor(), w->SeatColor(0));
    EXPECT_EQ(Counted(Type::SnakeChess), 1);

    // Replays until the computer wins one; each finished game counts.
    int games = 1;
    for (; games < 8; ++games) {
        ASSERT_TRUE(Tap(std::string(kWin) + "/btnStart"));
        Seconds(0.6);
        ASSERT_TRUE(PlaySnakes());
        if (TextAt(std::string(kWin) + "/content/eff/Image/txtName") == "AI Robot") break;
    }
    ASSERT_LT(games, 8) << "the computer never won";
    w = Window<SnakeChessWindow>("snakechesswindow");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->chessMgr.winPlayers, std::vector<int>{2});
    EXPECT_EQ(WinnerColor(), w->SeatColor(2));
    EXPECT_EQ(Counted(Type::SnakeChess), games + 1);
    Seconds(0.5);
    Shot("race_scene_snakes_computer_wins.png");

    ASSERT_TRUE(Tap(std::string(kWin) + "/btnStart"));
    Seconds(1.5);
    QuitThroughTheQuestion();
    EXPECT_FALSE(Shown("snakechesswindow"));
    EXPECT_EQ(Counted(Type::SnakeChess), games + 1);
}

TEST_F(SnakesSceneTest, ASingleSeatFinishesAndWinsAtOnce) {
    Open(0);
    // Seat 3 (the computer) is left out: one child plays alone.
    ASSERT_TRUE(Tap("chessplayerselectwindow/players/listPlayer/content/player2/toggle"));
    Seconds(0.2);
    StartOnTheShownMap(5, "snakechesswindow");
    EXPECT_FALSE(Shown("snakechesswindow/player/bottom/p3"));
    ASSERT_TRUE(PlaySnakes());
    EXPECT_EQ(TextAt(std::string(kWin) + "/content/eff/Image/txtName"), "Player 1");
    EXPECT_EQ(Counted(Type::SnakeChess), 1);
}

// ---- Tic-tac-toe ----

class TicTacToeSceneTest : public RaceSceneTest {
protected:
    void Open(std::uint32_t seed) {
        OpenSeats(Type::SharpChess);
        engine::Random::InitState(seed);
        ASSERT_TRUE(Tap("chessplayerselectwindow/btnStart"));
        Seconds(0.6);
        ASSERT_TRUE(Shown("sharpchesswindow"));
    }
    static int Mark(SharpChessWindow* w, int x, int y) { return w->game->zone->GetTypeFromPos(x, y); }
    // The cell that completes a line of mark, or -1.
    static int Completing(SharpChessWindow* w, int mark) {
        static const int lines[8][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};
        for (const auto& line : lines) {
            int mine = 0, empty = -1;
            for (int c : line) {
                const int v = Mark(w, c / 3, c % 3);
                if (v == mark) ++mine;
                if (v == 0) empty = c;
            }
            if (mine == 2 && empty >= 0) return empty;
        }
        return -1;
    }
    // A person's cell: a win, else a block, else the centre, else the first corner or cell free. A careless
    // person takes the first free cell in order.
    static int PersonsCell(SharpChessWindow* w, bool careful) {
        const int mine = w->game->GetCurrentGroup();
        if (careful) {
            if (int c = Completing(w, mine); c >= 0) return c;
            if (int c = Completing(w, 3 - mine); c >= 0) return c;
            for (int c : {4, 0, 2, 6, 8, 1, 3, 5, 7})
                if (Mark(w, c / 3, c % 3) == 0) return c;
        }
        for (int c = 0; c < 9; ++c)
            if (Mark(w, c / 3, c % 3) == 0) return c;
        return -1;
    }
    enum class Outcome { Fault, Win, Loss, Draw };
    // Plays seat 1's marks until the game is decided, and its end a second later.
    Outcome PlayOne(bool careful) {
        bool decided = false;
        for (int frame = 0; frame < 60 * 60 && !decided; ++frame) {
            SharpChessWindow* w = Window<SharpChessWindow>("sharpchesswindow");
            if (!w) return Outcome::Fault;
            decided = w->isEnding || w->game->IsOver;
            if (!decided && !w->isAiTurn) {
                const int c = PersonsCell(w, careful);
                if (c < 0 || !Tap("sharpchesswindow/center/chess/road/chessesCol/cell" + std::to_string(c)))
                    return Outcome::Fault;
            }
            Step();
        }
        Seconds(1.2);
        if (Shown(kWin))
            return TextAt(std::string(kWin) + "/content/eff/Image/txtName") == "Player 1" ? Outcome::Win : Outcome::Loss;
        return DrawBoxShown() ? Outcome::Draw : Outcome::Fault;
    }
    bool DrawBoxShown() const {
        engine::GameObject* box = harness->Find("UIEngine/message/messageBox");
        return box && box->activeInHierarchy();
    }
    int Beginner() const {
        SharpChessWindow* w = Window<SharpChessWindow>("sharpchesswindow");
        return w ? w->game->turnMrg->startPlayer : -1;
    }
    // Plays games until one ends as wanted (the winner window's replay or the draw box's "yes" between them);
    // the beginner of every game played, in order.
    std::vector<int> PlayUntil(Outcome wanted, bool careful, std::vector<int> beginners = {}) {
        for (int game = 0; game < 12; ++game) {
            if (!beginners.empty()) {
                if (Shown(kWin)) {
                    EXPECT_TRUE(Tap(std::string(kWin) + "/btnStart"));
                } else {
                    AnswerBox(true);
                }
                Seconds(0.6);
            }
            beginners.push_back(Beginner());
            const Outcome got = PlayOne(careful);
            EXPECT_NE(got, Outcome::Fault);
            if (got == wanted || got == Outcome::Fault) return beginners;
        }
        ADD_FAILURE() << "twelve games without the outcome wanted";
        return beginners;
    }
};

TEST_F(TicTacToeSceneTest, AWinALossAndADrawAnsweredYesWhereTheOtherBegins) {
    Open(4);
    std::vector<int> beginners = PlayUntil(Outcome::Win, true);
    EXPECT_EQ(TextAt(std::string(kWin) + "/content/eff/Image/txtName"), "Player 1");
    EXPECT_EQ(Counted(Type::SharpChess), static_cast<int>(beginners.size()));
    Shot("race_scene_sharp_win.png");

    beginners = PlayUntil(Outcome::Loss, false, beginners);
    EXPECT_EQ(TextAt(std::string(kWin) + "/content/eff/Image/txtName"), "AI Robot");
    EXPECT_EQ(Counted(Type::SharpChess), static_cast<int>(beginners.size()));

    beginners = PlayUntil(Outcome::Draw, true, beginners);
    ASSERT_TRUE(DrawBoxShown());
    Shot("race_scene_sharp_draw.png");
    // Every finished game counts once, a draw too.
    EXPECT_EQ(Counted(Type::SharpChess), static_cast<int>(beginners.size()));
    AnswerBox(true);
    beginners.push_back(Beginner());
    // The first game after opening begins with seat 1, and each next one with the other seat.
    for (std::size_t i = 0; i < beginners.size(); ++i) EXPECT_EQ(beginners[i], i % 2 == 0 ? 1 : 2) << "game " << i;
    QuitThroughTheQuestion();
    EXPECT_FALSE(Shown("sharpchesswindow"));
    EXPECT_EQ(Counted(Type::SharpChess), static_cast<int>(beginners.size()) - 1);
}

}  // namespace
