/*
 * Checks the sudoku manager's box numbering, the cells that flash when a placement completes a
 * line or box, and the time budget per puzzle. Boards are drawn as text or built from a puzzle
 * with given cells, then queried by cell index, which counts row by row: index = y * n + x. The
 * queries go through one singleton that reuses its result group, so the fixture resets the
 * registry around each test. Log captures start just before the calls expected to report errors.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SudokuBoards.h"
#include "core/entry/SingletonRegistry.h"
#include "engine/testing/LogCapture.h"
#include "games/puzzle/sudoku/SudokuMgrExt.h"

namespace {

using sudoku_test::Board;
using sudoku_test::Puzzle;
using Cells = std::vector<int>;

class SudokuMgrExtTest : public ::testing::Test {
protected:
    // Reset on both sides, so a test neither inherits singleton state nor leaves its own to tests
    // outside this fixture.
    SudokuMgrExtTest() { SingletonRegistry::ResetForTests(); }
    ~SudokuMgrExtTest() override { SingletonRegistry::ResetForTests(); }

    SudokuMgrExt& ext() { return SudokuMgrExt::inst(); }
};

// The lists hold cell indices and vector equality is order-sensitive: the four arms must run from
// the placed cell outward, while the box is in ascending order with the placed cell included.
void ExpectGroup(const SudokuFlashGroup* g, const Cells& left, const Cells& right, const Cells& top,
                 const Cells& bottom, const Cells& grid) {
    // A fatal assertion returns from this helper only, which is enough to protect the dereferences
    // below; the calling test carries on.
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->left, left);
    EXPECT_EQ(g->right, right);
    EXPECT_EQ(g->top, top);
    EXPECT_EQ(g->bottom, bottom);
    EXPECT_EQ(g->grid, grid);
}

TEST_F(SudokuMgrExtTest, BoxNumbersBySize) {
    struct Case {
        int n, x, y, box;
    };
    // On 6, (4, 3) is in box 3 (columns 3-5, rows 2-3); on 2, 3 and 5 the box is the whole board.
    const Case cases[] = {
        {9, 0, 0, 0}, {9, 8, 8, 8}, {9, 4, 3, 4}, {9, 2, 6, 6},                //
        {6, 4, 3, 3}, {6, 2, 1, 0}, {6, 3, 0, 1}, {6, 0, 5, 4}, {6, 5, 5, 5},  //
        {4, 1, 1, 0}, {4, 2, 1, 1}, {4, 1, 2, 2}, {4, 3, 3, 3},                //
        {2, 1, 1, 0}, {3, 2, 2, 0}, {5, 4, 0, 0},
    };
    // Boxes are numbered left to right, then down. On 6 a box is 3 wide and 2 high, so (0, 5) lies
    // in box column 0 and box row 2, with two boxes per row: 2 * 2 + 0 = 4.
    for (const Case& c : cases) EXPECT_EQ(ext().GetGrid(c.n, c.x, c.y), c.box) << c.n << " " << c.x << "," << c.y;
    EXPECT_EQ(ext().GetBoxes(6)[3], (Cells{15, 16, 17, 21, 22, 23}));
    EXPECT_EQ(ext().GetBoxes(4)[1], (Cells{2, 3, 6, 7}));
    EXPECT_EQ(ext().GetBoxes(3), (std::vector<Cells>{{0, 1, 2, 3, 4, 5, 6, 7, 8}}));

    engine::testing::LogCapture log;
    for (int n : {7, 8, 0, -1}) EXPECT_EQ(ext().GetGrid(n, 0, 0), -1) << n;
    EXPECT_TRUE(log.HasError("todo"));
    EXPECT_TRUE(ext().GetBoxes(7).empty());
    // The size is supported here but x = 4 is one past the last column, so the coordinates are
    // range-checked too.
    EXPECT_EQ(ext().GetGrid(4, 4, 0), -1);
}

TEST_F(SudokuMgrExtTest, CompletedRowOnlyRunsOutwardFromThePlacedCell) {
    // Row 1 full after placing (2, 1); column 2 and box 1 still have gaps.
    SudokuGameData data = Board(4,
                                "K.K. "
                                "KKKK "
                                "K... "
                                "....");
    ExpectGroup(ext().GetFlashGroup(&data, 6), {5, 4}, {7}, {}, {}, {});
}

TEST_F(SudokuMgrExtTest, CompletingNothingOrNoBoardGivesNone) {
    // Index 6 is (2, 1). Row 1 lacks cell 7, column 2 lacks cell 14 and box 1 lacks cells 3 and 7,
    // so each unit around the placement has a gap.
    SudokuGameData open = Board(4,
                                "K.K. "
                                "KKK. "
                                "K.K. "
                                "....");
    EXPECT_EQ(ext().GetFlashGroup(&open, 6), nullptr);
    EXPECT_EQ(ext().GetFlashGroup(nullptr, 0), nullptr);
    EXPECT_EQ(ext().GetFlashGroup(&open, -1), nullptr);

    engine::testing::LogCapture log;
    SudokuGameData empty;
    empty.SetData(nullptr, false);
    EXPECT_EQ(ext().GetFlashGroup(&empty, 0), nullptr);
    // A 4 x 4 board ends at index 15, so 16 is the first index past it.
    EXPECT_EQ(ext().GetFlashGroup(&open, 16), nullptr);
    EXPECT_TRUE(log.HasError("SudokuMgrExt"));

    // A size without boxes flashes only its lines.
    SudokuGameData seven;
    seven.SetData(Puzzle(7), false);
    for (const auto& cell : seven.elements) cell->type = SudokuElement::EleType::Kowned;
    seven.elements[8]->type = SudokuElement::EleType::Unkowned;  // (1, 1): row 1 and column 1 open
    EXPECT_EQ(ext().GetFlashGroup(&seven, 8), nullptr);
    // Index 1 is (1, 0): row 0 is full, but column 1 is broken by cell 8, so both vertical arms
    // stay empty.
    ExpectGroup(ext().GetFlashGroup(&seven, 1), {0}, {2, 3, 4, 5, 6}, {}, {}, {});
    // Index 48 is the corner (6, 6). Its row steps left by 1 and its column steps up by 7, and the
    // right and bottom arms have no cells to hold.
    ExpectGroup(ext().GetFlashGroup(&seven, 48), {47, 46, 45, 44, 43, 42}, {}, {41, 34, 27, 20, 13, 6}, {}, {});
}

TEST_F(SudokuMgrExtTest, WholeBoardBoxOnlyWithTheLastPlacement) {
    SudokuGameData data = Board(3,
                                "KKK "
                                "K.K "
                                "KKK");
    // Before the last cell: its row, column and box are open.
    EXPECT_EQ(ext().GetFlashGroup(&data, 4), nullptr);
    data.elements[4]->type = SudokuElement::EleType::Kowned;
    ExpectGroup(ext().GetFlashGroup(&data, 4), {3}, {5}, {1}, {7}, {0, 1, 2, 3, 4, 5, 6, 7, 8});

    SudokuGameData five = Board(5,
                                ".KKKK "
                                "KKKKK "
                                "KKKKK "
                                "KKKKK "
                                "KKKKK");
    // Cell 0 is the only gap. It is outside row 2 and column 2, which therefore flash around cell
    // 12, but it keeps the whole-board box incomplete.
    ExpectGroup(ext().GetFlashGroup(&five, 12), {11, 10}, {13, 14}, {7, 2}, {17, 22}, {});  // lines only
}

TEST_F(SudokuMgrExtTest, RowColumnAndBoxAtOnce) {
    // (4, 3) on 6 x 6 completes row 3, column 4 and box 3 (columns 3-5, rows 2-3).
    SudokuGameData data = Board(6,
                                "....K. "
                                "....K. "
                                "...KKK "
                                "KKKKKK "
                                "....K. "
                                "....K.");
    ExpectGroup(ext().GetFlashGroup(&data, 22), {21, 20, 19, 18}, {23}, {16, 10, 4}, {28, 34},
                {15, 16, 17, 21, 22, 23});
    // The next query reuses the group.
    data.elements[15]->type = SudokuElement::EleType::Error;
    // Cell 15 is (3, 2), in box 3 but in neither row 3 nor column 4. The arms stay the same, and
    // the box list must be cleared rather than keep the six cells of the previous answer.
    ExpectGroup(ext().GetFlashGroup(&data, 22), {21, 20, 19, 18}, {23}, {16, 10, 4}, {28, 34}, {});
    // The result points into the manager, so a caller that needs it beyond the next query has to
    // copy it.
    EXPECT_EQ(ext().GetFlashGroup(&data, 22), &ext().group);
}

TEST_F(SudokuMgrExtTest, TimeBudgets) {
    struct Case {
        int n;
        int givens;
        float seconds;
    };
    // Givens are the first cells in index order. A board with nothing left to fill still gets 1
    // second, not 0.
    const Case cases[] = {
        {4, 6, 300}, {6, 18, 400}, {3, 0, 320}, {5, 5, 480}, {2, 1, 157.5f},
        {7, 0, 480}, {8, 0, 480},  {9, 81, 1},  {3, 9, 1},  // every cell given
    };
    for (const Case& c : cases) {
        std::vector<int> givens;
        for (int i = 0; i < c.givens; ++i) givens.push_back(i);
        auto sudoku = Puzzle(c.n, givens);
        EXPECT_FLOAT_EQ(ext().starCtrl.GetSudokuTotalTime(sudoku.get()), c.seconds) << c.n << " " << c.givens;
    }
    engine::testing::LogCapture log;
    EXPECT_FLOAT_EQ(ext().starCtrl.GetSudokuTotalTime(nullptr), 480);
    Sudoku noGrid;
    // An empty grid is rejected by Load, which leaves a puzzle object without a board; it gets the
    // same 480 as a null puzzle.
    noGrid.Load({}, {1, 2});
    EXPECT_FLOAT_EQ(ext().starCtrl.GetSudokuTotalTime(&noGrid), 480);
    EXPECT_TRUE(log.HasError("SudokuStarCtrl"));
}

}  // namespace
