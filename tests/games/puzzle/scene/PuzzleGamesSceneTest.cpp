// The other picture puzzles in the running app, each reached from the hub and played to its result: the
// Schulte grid, find the pairs, memory, picture match, connect-the-dots and drag-to-match; wrong moves,
// the win pause that ignores the back key, leaving; a screenshot of each.

#include "core/tasks/TaskManager.h"
#include "engine/gui/Text.h"
#include "engine/storage/Prefs.h"
#include "games/puzzle/dots/LinkNumberWindow.h"
#include "games/puzzle/dots/LinkPoint.h"
#include "games/puzzle/dots/LinkPointGame.h"
#include "games/puzzle/dragline/DragLineWindow.h"
#include "games/puzzle/dragline/HalfDragDragItem.h"
#include "games/puzzle/dragline/HalfDragGame.h"
#include "games/puzzle/match/KidMatchRules.h"
#include "games/puzzle/match/KidMatchWindow.h"
#include "games/puzzle/pairs/KidPairsWindow.h"
#include "games/puzzle/schulte/SchultCubeWindow.h"
#include "hub/cards/MatchListItem.h"
#include "hub/cards/PicData.h"
#include "hub/cards/PicListItem.h"
#include "hub/widgets/UISeriableComponent.h"
#include "tests/games/puzzle/scene/PuzzleSceneFixture.h"
#include "ui/drag/DragDropManager.h"
#include "ui/lists/ListView.h"
#include "ui/widgets/CommonToggleBtn.h"

namespace {

// Opens each puzzle from the hub and plays it with taps, drags and the back key, comparing the
// window's own fields with what its objects show. A test usually runs from OpenFromHub through the
// moves to the winning one, then over the win pause to CommonPassWindow, and on to a new round or
// out of the game. Shuffled boards are read from the window before a card is chosen, so no test
// relies on one fixed deal. The waits between moves let cooldowns, glides and comparisons end, and
// leaving them out would lose taps.
class PuzzleGamesSceneTest : public PuzzleSceneFixture {
protected:
    // The back key during a win pause does nothing; the result follows.
    void BackIgnoredThenResult(double pause) {
        ui->PressEscape();
        Step();
        EXPECT_FALSE(ExitGameWindow::inst()->isShowing);
        // The caller passes the game's own win delay; 0.1 s more brings the moment past it. The
        // call has to follow the winning move closely, while the pause still runs.
        harness->StepSeconds(pause + 0.1);
        EXPECT_TRUE(CommonPassWindow::inst()->isShowing);
    }
};

TEST_F(PuzzleGamesSceneTest, SchulteTapsInOrderHidesFoundNumbersAndWins) {
    OpenFromHub(OtherGameType::SchultCube, 0);
    SchultCubeWindow* w = SchultCubeWindow::inst();
    ASSERT_TRUE(w->isShowing);
    ASSERT_EQ(w->numbers.size(), 9u);
    const std::string nums = std::string(kWindows) + "schultcubewindow/game/nums/grid/num";
    // A number's position in numbers is also its cell in the grid: with 1 at position 4 the tap
    // goes to num4. A failed ASSERT_TRUE in here leaves the lambda, not the test.
    auto tap = [&](int number) {
        const auto at = std::find(w->numbers.begin(), w->numbers.end(), number) - w->numbers.begin();
        ASSERT_TRUE(ui->Tap(nums + std::to_string(at)));
    };
    tap(1);
    tap(2);
    tap(5);
    engine::Text* err = ChildBinder::Optional<engine::Text>(w, "game/err");
    EXPECT_TRUE(err->gameObject()->activeSelf());
    EXPECT_EQ(err->text(), "3");
    // 5 was tapped while 3 was due: the error names the 3 and the count does not move, so the
    // later loop can go on from 3.
    EXPECT_EQ(w->curNum, 3);
    // Hide-used on in the middle: 1 and 2 vanish at once; off: back.
    ListView* list = ChildBinder::Optional<ListView>(w, "game/nums");
    auto shown = [&](int number) {
        const auto at = std::find(w->numbers.begin(), w->numbers.end(), number) - w->numbers.begin();
        return list->GetListItem(static_cast<int>(at))->gameObject()->activeSelf();
    };
    ASSERT_TRUE(ui->Tap(std::string(kWindows) + "schultcubewindow/top/btnHideUsed"));
    EXPECT_FALSE(shown(1));
    EXPECT_FALSE(shown(2));
    EXPECT_TRUE(shown(3));
    harness->StepSeconds(0.3);  // past the button's click cooldown
    ASSERT_TRUE(ui->Tap(std::string(kWindows) + "schultcubewindow/top/btnHideUsed"));
    EXPECT_TRUE(shown(1));
    const int tasks = TaskManager::inst().GetTypeValue(TaskManager::SchultCube);
    for (int n = 3; n <= 9; ++n) tap(n);
    EXPECT_TRUE(w->isShowingWin);
    BackIgnoredThenResult(SchultCubeWindow::kWinDelay);
    EXPECT_EQ(TaskManager::inst().GetTypeValue(TaskManager::SchultCube), tasks + 1);
    ContinueResult();
    EXPECT_EQ(w->curNum, 1);
    BackAndLeave();
    EXPECT_FALSE(WindowManager::inst().IsWindowShowing<SchultCubeWindow>());

    // The 6 x 6 row with hide-used on, for its screenshot.
    engine::Prefs::SetInt("SchultCube_HideUsed", 1);
    OpenFromHub(OtherGameType::SchultCube, 3);
    SchultCubeWindow* six = SchultCubeWindow::inst();
    ASSERT_EQ(six->numbers.size(), 36u);
    // The window takes this from the preference when it opens, which is why the preference is set
    // before OpenFromHub.
    EXPECT_TRUE(six->isHideUsed);
    for (int n = 1; n <= 5; ++n) {
        const auto at = std::find(six->numbers.begin(), six->numbers.end(), n) - six->numbers.begin();
        ASSERT_TRUE(ui->Tap(nums + std::to_string(at)));
    }
    Shot("puzzle_schulte_6x6_hide_used.png");
    // A layout row short of its five values is no row: an empty board.
    ChildBinder::Optional<UISeriableComponent>(six, "game")->datas[3].argInts.resize(4);
    // SetLvl reads the layout row anew, so the cut made just above counts without reopening the
    // window.
    six->SetLvl(0);
    EXPECT_TRUE(six->numbers.empty());
}

TEST_F(PuzzleGamesSceneTest, FindThePairsVanishesFoundPairsAndWins) {
    OpenFromHub(OtherGameType::FindSame, 0);
    KidFindGameEasyWindow* w = KidFindGameEasyWindow::inst();
    ASSERT_TRUE(w->isShowing);
    ListView* list = w->curList.Get();
    ASSERT_EQ(list->items.size(), 6u);
    const std::string card = std::string(kWindows) + "kidfindgameeasywindow/games/list2_3/grid/card";
    auto number = [&](int i) { return list->GetItem<PicListItem>(i)->pd->index; };
    // The same card twice does nothing.
    ASSERT_TRUE(ui->Tap(card + "0"));
    ASSERT_TRUE(ui->Tap(card + "0"));
    // Card 0 stays the selected one: it neither pairs with itself nor gets dropped.
    EXPECT_EQ(w->prevIndex, 0);
    harness->StepSeconds(0.3);
    for (int k = 0; k < 3; ++k) {
        // Looks for the first visible card and its partner. Testing card i alone for visibility is
        // enough, because the two cards of a pair vanish together.
        int a = -1, b = -1;
        for (int i = 0; i < 6 && b < 0; ++i)
            for (int j = i + 1; j < 6; ++j)
                if (list->GetItem<PicListItem>(i)->gameObject()->activeSelf() && number(i) == number(j)) {
                    a = i;
                    b = j;
                    break;
                }
        ASSERT_GE(b, 0);
        // In the first round card 0 is still selected from the taps above, so its partner alone is
        // tapped.
        if (w->prevIndex != a) {
            ASSERT_TRUE(ui->Tap(card + std::to_string(a)));
        }
        ASSERT_TRUE(ui->Tap(card + std::to_string(b)));
        harness->StepSeconds(0.05);
        // After the third pair the win pause is running; the longer wait is skipped so that the
        // back key still falls inside it.
        if (k < 2) {
            EXPECT_FALSE(list->GetItem<PicListItem>(a)->gameObject()->activeSelf());
            harness->StepSeconds(0.3);
        }
    }
    BackIgnoredThenResult(KidPairsRules::FindPairs().winDelay);
    ContinueResult();
    EXPECT_EQ(w->curList.Get()->items.size(), 6u) << "the chosen difficulty stays";
    // The biggest board of 20 for the screenshot.
    BackAndLeave();
    OpenFromHub(OtherGameType::FindSame, 2);
    harness->StepSeconds(0.5);
    ASSERT_TRUE(KidFindGameEasyWindow::inst()->curList.Get());
    EXPECT_EQ(KidFindGameEasyWindow::inst()->curList.Get()->items.size(), 20u);
    Shot("puzzle_find_pairs.png");
}

TEST_F(PuzzleGamesSceneTest, MemoryBlocksAThirdCardWhileTwoAreComparedAndWins) {
    OpenFromHub(OtherGameType::Memory, 1);
    KidMemoryGameWindow* w = KidMemoryGameWindow::inst();
    ASSERT_TRUE(w->isShowing);
    ListView* list = w->curList.Get();
    ASSERT_EQ(list->items.size(), 12u);
    harness->StepSeconds(0.5);
    const std::string card = std::string(kWindows) + "kidmemorygamewindow/games/list3_4/grid/card";
    auto number = [&](int i) { return list->GetItem<PicListItem>(i)->pd->index; };
    // b ends on the first card unlike card 0 and c on another closed card. If cards 0 and 1 are a
    // pair, b becomes 2 and c 3; otherwise they are 1 and 2.
    int a = 0, b = 1;
    while (number(b) == number(a)) ++b;
    int c = 2;
    while (c == b) ++c;
    ASSERT_TRUE(ui->Tap(card + std::to_string(a)));
    ASSERT_TRUE(ui->Tap(card + std::to_string(b)));
    Step(8);
    Shot("puzzle_memory_flip.png");
    ui->Tap(card + std::to_string(c));
    EXPECT_FALSE(list->GetItem<PicListItem>(c)->isOpen) << "the blocker takes the third tap";
    harness->StepSeconds(1.0);
    // By now the two unequal cards lie face down again, so the loop below starts from a closed
    // board.
    EXPECT_FALSE(list->GetItem<PicListItem>(a)->isOpen);
    // Every pair in turn.
    for (int i = 0; i < 12; ++i) {
        // Found pairs stay open in this game, so an open card is the partner of an earlier one.
        if (list->GetItem<PicListItem>(i)->isOpen) continue;
        for (int j = i + 1; j < 12; ++j)
            if (number(i) == number(j)) {
                ASSERT_TRUE(ui->Tap(card + std::to_string(i)));
                ASSERT_TRUE(ui->Tap(card + std::to_string(j)));
                harness->StepSeconds(0.35);
                break;
            }
    }
    EXPECT_TRUE(w->isShowingWin);
    // The pause began within the last 0.35 s wait, so counting the full delay from here still gets
    // past its end.
    BackIgnoredThenResult(KidPairsRules::Memory().winDelay);
}

TEST_F(PuzzleGamesSceneTest, PictureMatchSwapsOnItsOwnSideUntilEverySlotMatches) {
    // The distance belongs to the shared drag manager: the window sets its own while open and must
    // put the old one back on leaving.
    const int before = DragDropManager::inst().CheckDistance;
    OpenFromHub(OtherGameType::Match, 0);
    KidMatchWindow* w = KidMatchWindow::inst();
    ASSERT_TRUE(w->isShowing);
    EXPECT_EQ(DragDropManager::inst().CheckDistance, KidMatchWindow::kDropDistance);
    ZinListView* drag = w->curDragList.Get();
    auto number = [&](int k) { return drag->GetItem<MatchListItem>(k)->pd->index; };
    auto numbers = [&] {
        std::vector<int> out;
        for (int k = 0; k < drag->count; ++k) out.push_back(number(k));
        return out;
    };
    // Slot s holds the left picture at 2s and the right one at 2s + 1, so the eight pictures fill
    // four slots.
    ASSERT_EQ(drag->count, 8);
    EXPECT_FALSE(KidMatchRules::IsAllMatched(numbers()));
    for (int s = 0; s < 4; ++s) EXPECT_NE(number(2 * s), number(2 * s + 1)) << "slot " << s << " starts matched";
    const std::string cards = std::string(kWindows) + "kidmatchwindow/games/drag2_2/content/card";
    const std::string slots = std::string(kWindows) + "kidmatchwindow/games/drop2_2/content/slot";
    // A left picture onto a right place is refused and glides back.
    const auto home = drag->GetItem<MatchListItem>(0)->transform()->localPosition();
    ASSERT_TRUE(ui->Drag(cards + "0", slots + "3"));
    // Image is active as long as the picture glides home; 0.6 s sees the glide out.
    EXPECT_TRUE(ChildBinder::Optional<engine::GameObject>(w, "Image")->activeSelf());
    harness->StepSeconds(0.6);
    EXPECT_FALSE(ChildBinder::Optional<engine::GameObject>(w, "Image")->activeSelf());
    EXPECT_EQ(number(0), numbers()[0]);
    EXPECT_NEAR((drag->GetItem<MatchListItem>(0)->transform()->localPosition() - home).magnitude(), 0, 1);
    // Bring each slot's right partner over by a swap.
    for (int s = 0; s < 4 && !w->isShowingWin; ++s) {
        // Left pictures stay and right ones, at odd places, are swapped. With 1 2, 2 3, 3 4, 4 1
        // the first round wants a 1 at place 1, finds it at 7 and swaps, leaving 2 at 7. Once
        // three slots match, the fourth does too, so the loop can stop early on the win flag.
        const int want = number(2 * s);
        if (number(2 * s + 1) == want) continue;
        int from = -1;
        for (int k = 1; k < drag->count; k += 2)
            if (number(k) == want) from = k;
        ASSERT_GE(from, 0);
        ASSERT_TRUE(ui->Drag(cards + std::to_string(from), slots + std::to_string(2 * s + 1)));
        harness->StepSeconds(0.4);
        EXPECT_EQ(number(2 * s + 1), want);
        if (s == 1) Shot("puzzle_match.png");
    }
    EXPECT_TRUE(KidMatchRules::IsAllMatched(numbers()));
    // The 0.4 s after the last swap can outlast the win pause, so the result window may already be
    // up.
    EXPECT_TRUE(w->isShowingWin || CommonPassWindow::inst()->isShowing);
    harness->StepSeconds(0.6);
    EXPECT_TRUE(CommonPassWindow::inst()->isShowing);
    harness->StepSeconds(2.1);
    ASSERT_TRUE(ui->Tap(kQuit));
    harness->StepSeconds(0.6);
    EXPECT_EQ(DragDropManager::inst().CheckDistance, before);
}

TEST_F(PuzzleGamesSceneTest, ConnectTheDotsDrawsALineADotInOrderAndShowsThePicture) {
    OpenFromHub(OtherGameType::LinkLine);
    LinkNumberWindow* w = LinkNumberWindow::inst();
    ASSERT_TRUE(w->isShowing);
    LinkPointGame* game = w->game();
    const int n = static_cast<int>(game->points.size());
    ASSERT_GE(n, 8);
    const std::string dot = std::string(kWindows) + "linknumberwindow/content/game/dots/dot";
    ASSERT_TRUE(ui->Tap(dot + "0"));
    ui->Tap(dot + "2");
    // The first dot draws no line and dot 2 is refused, since dot 1 is next.
    EXPECT_EQ(game->lineCount, 0);
    EXPECT_EQ(game->GetNextPoint()->id, 1);
    ui->Tap(dot + "0");
    EXPECT_EQ(game->GetNextPoint()->id, 1);
    // The arrow shows another picture mid-way; it starts from its first dot.
    const int first = game->curId;
    ASSERT_TRUE(ui->Tap(std::string(kWindows) + "linknumberwindow/content/btn_right"));
    EXPECT_NE(game->curId, first);
    EXPECT_EQ(game->GetNextPoint()->id, 0);
    // Read again, as the other picture may have a different number of dots; the dot names start
    // from 0 again.
    const int m = static_cast<int>(game->points.size());
    for (int i = 0; i < m; ++i) ASSERT_TRUE(ui->Tap(dot + std::to_string(i))) << i;
    EXPECT_TRUE(game->isEnd());
    // Each dot after the first adds a line to the one before it, so m dots make m - 1 lines.
    EXPECT_EQ(game->lineCount, m - 1);
    const int model = game->curId;
    ui->Tap(std::string(kWindows) + "linknumberwindow/content/btn_right");
    EXPECT_EQ(game->curId, model) << "arrows do nothing once finished";
    // The check of BackIgnoredThenResult written out, to take a picture 1.2 s into the pause; the
    // result is up after 3.2 s in all.
    ui->PressEscape();
    Step();
    EXPECT_FALSE(ExitGameWindow::inst()->isShowing);
    harness->StepSeconds(1.2);
    Shot("puzzle_dots_finished.png");
    harness->StepSeconds(2.0);
    EXPECT_TRUE(CommonPassWindow::inst()->isShowing);
    ContinueResult();
    EXPECT_FALSE(game->isEnd());
    BackAndLeave();
}

TEST_F(PuzzleGamesSceneTest, DragToMatchCountsEachPairOnceAndEndsOnTheFourth) {
    OpenFromHub(OtherGameType::DragLine);
    DragLineWindow* w = DragLineWindow::inst();
    ASSERT_TRUE(w->isShowing);
    HalfDragGame* game = w->game.Get();
    // Left halves are dropped on svDrop and right halves on svDrop2, and item i in each of the
    // four lists belongs to pair i.
    const std::string left = std::string(kWindows) + "draglinewindow/svDrag/content/item";
    const std::string right = std::string(kWindows) + "draglinewindow/svDrag2/content/item";
    const std::string rightTarget = std::string(kWindows) + "draglinewindow/svDrop/content/item";
    const std::string leftTarget = std::string(kWindows) + "draglinewindow/svDrop2/content/item";
    // A wrong partner: back to its place.
    ASSERT_TRUE(ui->Drag(left + "0", rightTarget + "1"));
    harness->StepSeconds(0.5);
    EXPECT_EQ(game->curComplecteCount, 0);
    // Pair 0 from the left; its right half is then locked; a repeated drop counts nothing.
    ASSERT_TRUE(ui->Drag(left + "0", rightTarget + "0"));
    harness->StepSeconds(0.4);
    EXPECT_EQ(game->curComplecteCount, 1);
    // Either half may complete a pair, so a match from the left must lock the right half too, or
    // the pair could count twice.
    EXPECT_FALSE(game->listDragger2.Get()->GetItem<HalfDragDragItem>(0)->CanDrag());
    ui->Drag(left + "0", rightTarget + "0");
    harness->StepSeconds(0.4);
    EXPECT_EQ(game->curComplecteCount, 1);
    // Pair 1 from the right side.
    ASSERT_TRUE(ui->Drag(right + "1", leftTarget + "1"));
    harness->StepSeconds(0.4);
    EXPECT_EQ(game->curComplecteCount, 2);
    EXPECT_FALSE(game->listDragger.Get()->GetItem<HalfDragDragItem>(1)->CanDrag());
    Shot("puzzle_dragline.png");
    ASSERT_TRUE(ui->Drag(left + "2", rightTarget + "2"));
    harness->StepSeconds(0.4);
    EXPECT_FALSE(w->isShowingWin) << "three pairs do not end the level";
    const int tasks = TaskManager::inst().GetTypeValue(TaskManager::DragLine);
    // No wait follows: the win flag is set by the drop itself, and the back key must come while
    // the pause runs.
    ASSERT_TRUE(ui->Drag(left + "3", rightTarget + "3"));
    EXPECT_TRUE(w->isShowingWin);
    BackIgnoredThenResult(DragLineWindow::kWinDelay);
    EXPECT_EQ(TaskManager::inst().GetTypeValue(TaskManager::DragLine), tasks + 1);
    harness->StepSeconds(2.1);
    ASSERT_TRUE(ui->Tap(kQuit));
    harness->StepSeconds(0.6);
    EXPECT_FALSE(WindowManager::inst().IsWindowShowing<DragLineWindow>());
}

}  // namespace
