// The animal-chess window on its packaged layout, on the virtual clock: the deal and first flip, selection,
// moves and captures by tapping rows by path, input blocked while pieces move, the computer's timing and
// resignation, the result window's outcomes, replay, leaving. Boards are drawn as text and put on the
// window's own rules before its first turn (WindowBoard.h).

#include <gtest/gtest.h>

#include <set>

#include "core/tasks/TaskManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/EffectChannels.h"
#include "engine/gui/Image.h"
#include "engine/gui/LayoutGroup.h"
#include "games/board/animalchess/AnimalChessOverWindow.h"
#include "games/board/animalchess/AnimalChessWindow.h"
#include "games/board/animalchess/ChessItem.h"
#include "games/board/common/TurnGameMgr.h"
#include "games/board/seats/PlayerIcon.h"
#include "hub/launchers/LauncherKit.h"
#include "hub/windows/ExitGameWindow.h"
#include "tests/games/board/BoardFixture.h"
#include "tests/games/board/BoardText.h"
#include "tests/games/board/WindowBoard.h"
#include "ui/lists/ListView.h"

namespace {

using PlayType = AnimalChessWindow::PlayType;

ChessPlayerSets Seats(bool computer) {
    return {LauncherKit::Seat(true, false, 0, "head1_0", true, true),
            LauncherKit::Seat(true, computer, computer ? 1 : 0, computer ? "head2_8" : "head1_1", false, true)};
}

class AnimalChessWindowTest : public BoardFixture {
protected:
    static constexpr const char* kWin = "animalchesswindow";

    AnimalChessWindow* Open(PlayType type) {
        AnimalChessWindow* w = AnimalChessWindow::inst();
        w->SetDataAndShow(Seats(type == PlayType::PeopleComputer), type, AnimalChessWindow::GameType::Normal);
        return w;
    }
    static std::string Piece(int cell) { return window_board::Piece(cell); }
    static std::string Cell(int cell) { return window_board::Cell(cell); }
    static void Arrange(AnimalChessWindow* w, const board_text::Rows& rows, int side0 = 0) {
        window_board::Arrange(w, rows, side0);
    }
    static bool Blocked() { return AnimalChessWindow::inst()->IsBlocked(); }
    static int TurnIndex() {
        auto& cur = AnimalChessWindow::inst()->dataMgr.curPlayer;
        return cur ? cur->index : -1;
    }
    static int FaceUp() {
        int n = 0;
        for (const auto& c : AnimalChessWindow::inst()->chessMgr->chessAlive) n += DouShouQiMgr::IsHide(c) ? 0 : 1;
        return n;
    }
    // The effects playing now, by path.
    static std::set<std::string> Playing() {
        std::set<std::string> out;
        for (int c = 0; c < engine::EffectChannels::channelCount(); ++c)
            if (auto clip = engine::EffectChannels::clipOn(c)) out.insert(clip->path());
        return out;
    }
    static engine::Color BadgeTint(int seat) {
        PlayerIcon* badge = AnimalChessWindow::inst()->icons[static_cast<std::size_t>(seat)].Get();
        return badge->bg->color();
    }
    static std::string Over(const std::string& child) { return "animalchessoverwindow/center/" + child; }
    // Steps until the result window shows (its sound has just started).
    bool UntilResult() {
        return harness->StepUntil([this] { return Shown("animalchessoverwindow"); }, 120);
    }
};

bool Same(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
}

TEST_F(AnimalChessWindowTest, TheFirstFlipGivesTheSidesAndTheComputerAnswersASecondIntoItsTurn) {
    AnimalChessWindow* w = Open(PlayType::PeopleComputer);
    Seconds(0.5);
    EXPECT_TRUE(Blocked());  // dealing
    EXPECT_EQ(TurnIndex(), -1);
    Shot("board_animal_deal.png");
    Seconds(0.55);
    ASSERT_EQ(TurnIndex(), 0);
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(ShownTips(), (std::vector<std::string>{"Turn: You"}));
    EXPECT_TRUE(Shown(std::string(kWin) + "/center/player/p1/selected"));
    EXPECT_FALSE(Shown(std::string(kWin) + "/center/player/p2/selected"));
    EXPECT_EQ(TextAt(std::string(kWin) + "/center/player/p2/txtName"), "AI Robot");
    EXPECT_TRUE(Same(BadgeTint(0), engine::Color::white()));

    ChessItem* first = w->list->GetItem<ChessItem>(5);
    ASSERT_TRUE(first && first->dd);
    const int side = first->dd->group;
    ASSERT_TRUE(Tap(Piece(5)));
    // The sides at once, the badges tinted; taps wait for the flip.
    EXPECT_EQ(w->dataMgr.players[0]->group(), side);
    EXPECT_EQ(w->dataMgr.players[1]->group(), 1 - side);
    EXPECT_TRUE(Same(BadgeTint(0), side == 0 ? w->p1->blue : w->p1->red));
    EXPECT_TRUE(Same(BadgeTint(1), side == 0 ? w->p2->red : w->p2->blue));
    EXPECT_TRUE(Blocked());
    Tap(Piece(6));
    Seconds(0.1);
    Shot("board_animal_mid_flip.png");
    Seconds(0.35);
    EXPECT_FALSE(first->dd->isHide);
    EXPECT_EQ(FaceUp(), 1);
    // The computer's turn: blocked, thinking for a second.
    ASSERT_EQ(TurnIndex(), 1);
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(ShownTips(), (std::vector<std::string>{"Turn: Robot"}));
    const std::string before = board_text::ToText(*w->chessMgr);
    Seconds(0.9);
    EXPECT_EQ(board_text::ToText(*w->chessMgr), before);
    Seconds(0.6);
    EXPECT_NE(board_text::ToText(*w->chessMgr), before);
}

TEST_F(AnimalChessWindowTest, SelectionMovesAndCapturesAndNoTapWhilePiecesMove) {
    AnimalChessWindow* w = Open(PlayType::Peoples);
    Arrange(w, {"A7 B7 .. ..",  //
                ".. a1 .. ..",  //
                "A3 .. .. b2",  //
                ".. .. .. B8"});
    Seconds(1.05);
    ASSERT_EQ(TurnIndex(), 0);
    EXPECT_EQ(ShownTips(), (std::vector<std::string>{"Turn: Player 1"}));
    // The other side's piece cannot be picked; one's own can.
    ASSERT_TRUE(Tap(Piece(1)));
    EXPECT_FALSE(w->curItem);
    ASSERT_TRUE(Tap(Piece(0)));
    ASSERT_TRUE(w->curItem);
    EXPECT_TRUE(Shown(Piece(0) + "/selected"));
    Shot("board_animal_selection.png");
    // Equal lions take each other: both leave; a tap meanwhile does nothing.
    Seconds(0.25);
    ASSERT_TRUE(Tap(Piece(1)));
    EXPECT_TRUE(Blocked());
    Tap(Piece(8));
    EXPECT_FALSE(w->curItem);
    Seconds(0.4);
    EXPECT_FALSE(Shown(Piece(0)));
    EXPECT_FALSE(Shown(Piece(1)));
    EXPECT_EQ(board_text::ToText(*w->chessMgr),
              ".. .. .. ..\n"
              ".. a1 .. ..\n"
              "A3 .. .. b2\n"
              ".. .. .. B8\n");
    ASSERT_EQ(TurnIndex(), 1);
    EXPECT_FALSE(Blocked());

    // Seat 2 steps its elephant left; taps on other cells during the glide are dropped, the turn passes once.
    ASSERT_TRUE(Tap(Piece(15)));
    Seconds(0.25);
    ASSERT_TRUE(Tap(Cell(14)));
    Tap(Cell(13));
    Tap(Piece(15));
    Seconds(0.4);
    EXPECT_EQ(board_text::ToText(*w->chessMgr),
              ".. .. .. ..\n"
              ".. a1 .. ..\n"
              "A3 .. .. b2\n"
              ".. .. B8 ..\n");
    EXPECT_EQ(TurnIndex(), 0);
    // A cell two steps away does nothing.
    ASSERT_TRUE(Tap(Piece(8)));
    Seconds(0.25);
    ASSERT_TRUE(Tap(Cell(10)));
    Seconds(0.4);
    EXPECT_EQ(TurnIndex(), 0);
    EXPECT_TRUE(w->curItem);
}

TEST_F(AnimalChessWindowTest, TheComputerGivingUpShowsVictoryWithTheReasonWhateverSideThePersonHas) {
    for (int side : {0, 1}) {
        SCOPED_TRACE(side);
        const int before = TaskManager::inst().GetTypeValue(13);
        AnimalChessWindow* w = Open(PlayType::PeopleComputer);
        // Seat 1 plays side `side`; the computer's only piece, a rat, is walled in by a cat and a dog.
        const char p = side == 0 ? 'A' : 'B';
        const char c = side == 0 ? 'B' : 'A';
        const std::string r0 = std::string{c, '1', ' ', p, '2'} + " .. ..";
        const std::string r1 = std::string{p, '3'} + " .. .. ..";
        const std::string r3 = std::string(".. .. .. ") + p + "4";
        Arrange(w, {r0, r1, ".. .. .. ..", r3}, side);
        Seconds(1.05);
        ASSERT_EQ(TurnIndex(), 0);
        ASSERT_TRUE(Tap(Piece(15)));
        Seconds(0.25);
        ASSERT_TRUE(Tap(Cell(14)));
        Seconds(0.4);
        ASSERT_EQ(TurnIndex(), 1);
        // The turn began when the move ended (0.25 s); the computer gives up a second later.
        Seconds(0.75);
        EXPECT_FALSE(Shown("animalchessoverwindow"));
        ASSERT_TRUE(UntilResult());
        EXPECT_TRUE(Shown(Over("title/vectory")));
        EXPECT_FALSE(Shown(Over("title/fail")));
        EXPECT_EQ(TextAt(Over("title/txtReasonWin")), "The robot gives up!");
        EXPECT_TRUE(Playing().count("se/win"));
        EXPECT_TRUE(w->isOver);
        EXPECT_FALSE(w->txtOverTip);
        EXPECT_EQ(TaskManager::inst().GetTypeValue(13), before + 1);
        if (side == 1) {
            Seconds(0.4);
            Shot("board_animal_victory_reason.png");
        }
        // The back key does nothing on the result; leave closes both.
        Back();
        Step();
        EXPECT_TRUE(Shown("animalchessoverwindow"));
        Seconds(0.4);
        ASSERT_TRUE(Tap(Over("btns/btnLeave")));
        Seconds(0.8);
        EXPECT_FALSE(harness->Find(W("animalchessoverwindow")));
        EXPECT_FALSE(harness->Find(W(kWin)));
    }
}

TEST_F(AnimalChessWindowTest, TwoChildrenWinOrDrawWithTheirSeatNames) {
    struct Case {
        board_text::Rows rows;
        int from, to;
        const char* winnerText;  // empty: a draw
    };
    const Case cases[] = {
        // Equal dogs take each other; the last two, a rat and an elephant: the rat's side wins.
        {{"A8 A3 B3 ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. B1"}, 1, 2, "Player 2 wins!"},
        // Equal wolves take each other; two equal tigers are left: a draw.
        {{"A6 A4 B4 ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. B6"}, 1, 2, ""},
        // The last piece of a side taken while more are left on the board.
        {{"A2 B1 .. ..", "A5 .. .. ..", ".. .. .. ..", "A6 .. .. .."}, 0, 1, "Player 1 wins!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.winnerText);
        AnimalChessWindow* w = Open(PlayType::Peoples);
        Arrange(w, c.rows);
        Seconds(1.02);
        ASSERT_TRUE(Tap(Piece(c.from)));
        Step();
        ASSERT_TRUE(Tap(Piece(c.to)));
        // Taken while the turn tip still shows: the board's picture is taken without it.
        ASSERT_FALSE(ShownTips().empty());
        ASSERT_TRUE(UntilResult());
        EXPECT_TRUE(ShownTips().empty());
        EXPECT_TRUE(Playing().count("se/win"));
        if (*c.winnerText) {
            EXPECT_EQ(TextAt(Over("title/vectoryPeople")), c.winnerText);
            EXPECT_FALSE(Shown(Over("title/peace")));
        } else {
            EXPECT_TRUE(Shown(Over("title/peace")));
            EXPECT_FALSE(Shown(Over("title/vectoryPeople")));
            Seconds(0.4);
            Shot("board_animal_draw.png");
        }
        Seconds(0.4);
        ASSERT_TRUE(Tap(Over("btns/btnLeave")));
        Seconds(0.8);
        ASSERT_FALSE(harness->Find(W(kWin)));
    }
}

TEST_F(AnimalChessWindowTest, AgainLetsTheComputerOpenTheNextGameTwoSecondsLater) {
    AnimalChessWindow* w = Open(PlayType::PeopleComputer);
    Arrange(w, {"A8 A3 B3 ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. B1"});
    Seconds(1.05);
    ASSERT_TRUE(Tap(Piece(1)));
    Seconds(0.25);
    ASSERT_TRUE(Tap(Piece(2)));
    // Equal dogs took each other; of the last two the computer's rat beats the person's elephant: defeat.
    ASSERT_TRUE(UntilResult());
    EXPECT_TRUE(Shown(Over("title/fail")));
    EXPECT_TRUE(Playing().count("se/lose"));
    Seconds(0.4);
    Shot("board_animal_defeat.png");
    ASSERT_TRUE(Tap(Over("btns/btnAgain")));
    Step();
    EXPECT_FALSE(w->isOver);
    EXPECT_EQ(FaceUp(), 0);
    Seconds(1.9);
    EXPECT_EQ(FaceUp(), 0);
    EXPECT_EQ(TurnIndex(), 1);
    EXPECT_TRUE(Blocked());
    Seconds(0.2);
    // The computer could only flip; the new sides come from its flip.
    EXPECT_NE(w->dataMgr.players[1]->group(), -1);
    Seconds(0.5);
    EXPECT_EQ(FaceUp(), 1);
    EXPECT_EQ(TurnIndex(), 0);
}

TEST_F(AnimalChessWindowTest, BackMidGameAsksToQuitAndNamesFollowTheLanguage) {
    AnimalChessWindow* w = Open(PlayType::Peoples);
    Seconds(1.05);
    EXPECT_EQ(TextAt(std::string(kWin) + "/center/player/p2/txtName"), "Player 2");
    Language(LanguageType::CN);
    EXPECT_EQ(TextAt(std::string(kWin) + "/center/player/p1/txtName"), "玩家1");
    Language(LanguageType::EN);
    Back();
    Seconds(0.3);
    ASSERT_TRUE(ExitGameWindow::inst()->isShowing);
    ASSERT_TRUE(Tap("exitgamewindow/btns/btnResume"));
    Seconds(0.3);
    EXPECT_TRUE(w->isShowing);
    Back();
    Seconds(0.3);
    ASSERT_TRUE(Tap("exitgamewindow/btns/btnClose"));
    Seconds(0.8);
    EXPECT_FALSE(harness->Find(W(kWin)));
    // A leave counts no game.
    EXPECT_EQ(TaskManager::inst().GetTypeValue(13), 0);
}

}  // namespace
