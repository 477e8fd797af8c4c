// The ludo, snakes-and-ladders and tic-tac-toe windows opened as their launchers open them, played by taps
// and the computer on a seeded clock.

#include <gtest/gtest.h>

#include "games/board/ludo/LudoChessComponent.h"
#include "games/board/ludo/LudoChessWindow.h"
#include "games/board/sharp/ChessAndPosRelationComponent.h"
#include "games/board/sharp/SharpChessWindow.h"
#include "games/board/snake/SnakeChessWindow.h"
#include "games/board/path/ChessPlayerRankUIComponent.h"
#include "hub/launchers/FlyChessWrap.h"
#include "hub/launchers/SharpChessWrap.h"
#include "hub/launchers/SnakeChessWrap.h"
#include "tests/games/board/BoardFixture.h"

namespace {

class RaceWindowsTest : public BoardFixture {
protected:
    // Seat 1 rolls and taps each of its pieces, turn after turn; the computers play between.
    void PlayLudoTurns(int turns) {
        for (int i = 0; i < turns; ++i) {
            Tap("ludochesswindow/center/chess/diceLayout/dice1");
            Seconds(4.5);
            LudoChessWindow* w = LudoChessWindow::inst();
            for (int inner = 0; inner < 4; ++inner)
                if (auto* piece = w->PieceOf(0, inner))
                    Tap("ludochesswindow/center/chess/mask/Content/content/chessesPar/" + piece->gameObject()->name());
            Seconds(4.0);
        }
    }
};

TEST_F(RaceWindowsTest, TicTacToeAgainstTheComputerEnds) {
    SharpChessWindow::inst()->SetDataAndShow(SharpChessWrap::DefaultSeats());
    Seconds(1.0);
    ASSERT_TRUE(Shown("sharpchesswindow"));
    Shot("race_sharp_start.png");
    for (int turn = 0; turn < 20 && !Shown("chesscommonwinwindow"); ++turn) {
        SharpChessWindow* w = SharpChessWindow::inst();
        if (!w->isAiTurn && !w->isEnding) {
            for (int i = 0; i < 9; ++i) {
                auto* cell = w->posComs[static_cast<std::size_t>(i)].Get();
                if (cell && !cell->isShowing) {
                    Tap("sharpchesswindow/center/chess/road/chessesCol/" + cell->gameObject()->name());
                    break;
                }
            }
        }
        Seconds(1.5);
    }
    Shot("race_sharp_end.png");
}

TEST_F(RaceWindowsTest, SnakesPlaysTurns) {
    SnakeChessWindow::inst()->SetDataAndShow(SnakeChessWrap::DefaultSeats(), 0);
    Seconds(1.5);
    ASSERT_TRUE(Shown("snakechesswindow"));
    for (int i = 0; i < 12; ++i) {
        Tap("snakechesswindow/center/chess/diceLayout/dice1");
        Seconds(5.0);
    }
    Shot("race_snake_mid.png");
}

TEST_F(RaceWindowsTest, LudoPlaysTurns) {
    LudoChessWindow::inst()->SetDataAndShow(FlyChessWrap::DefaultSeats(), 0);
    Seconds(1.5);
    ASSERT_TRUE(Shown("ludochesswindow"));
    PlayLudoTurns(12);
    Shot("race_ludo_mid.png");
}

// Looks to open and check: ludo mid-game in Chinese with a rank title on a turned badge and the skin window;
// snakes and ladders with three tokens sharing the start cell and a badge turned by a tap.
TEST_F(RaceWindowsTest, LooksInChineseWithARankTitleThreeTokensOnACellAndTurnedBadges) {
    Language(LanguageType::CN);
    LudoChessWindow::inst()->SetDataAndShow(FlyChessWrap::DefaultSeats(), 1);
    Seconds(1.5);
    ASSERT_TRUE(Shown("ludochesswindow"));
    PlayLudoTurns(6);
    LudoChessWindow::inst()->rankComs[3]->ShowRank(1);
    Seconds(0.1);
    EXPECT_EQ(TextAt("ludochesswindow/player/bottom/p4/rank/txt"), "第二名");
    Shot("race_ludo_mid_cn.png");
    ASSERT_TRUE(Tap("ludochesswindow/topMenu/top/btnSkin"));
    Seconds(0.6);
    Shot("race_ludo_skins_cn.png");
    LudoChessWindow::inst()->Hide();
    Language(LanguageType::EN);

    auto seats = SnakeChessWrap::DefaultSeats();
    seats[1]->isSelect = true;
    SnakeChessWindow::inst()->SetDataAndShow(seats, 2);
    Seconds(1.5);
    ASSERT_TRUE(Tap("snakechesswindow/player/bottom/p3"));
    Seconds(1.5);
    Shot("race_snake_three_on_a_cell.png");
}

}  // namespace
