/*
 * Checks the path of sudoku data from JSON text through table records and square grids to the
 * board of cells the player fills. Malformed input is expected to end in empty data, with an error
 * logged where a grid is rejected, rather than in a half-filled object. The later tests cover the
 * board's rules: a win is computed when CheckWin is called, and comparing a digit with a cell
 * reports through callbacks without altering the cell.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "SudokuBoards.h"
#include "engine/testing/LogCapture.h"
#include "games/puzzle/sudoku/SudokuGameData.h"
#include "games/puzzle/sudoku/SudokuTableDataExt.h"
#include "games/puzzle/sudoku/SudokuTableDataList.h"

namespace {

using sudoku_test::Board;
using sudoku_test::Puzzle;
using Type = SudokuElement::EleType;

// Half-open: to is left out, so Range(1, 10) gives the nine values 1 to 9.
std::vector<int> Range(int from, int to) {
    std::vector<int> out;
    for (int v = from; v < to; ++v) out.push_back(v);
    return out;
}

// The side is the largest whole number whose square fits the value count: 35 values give 5, since
// 25 fits and 36 does not. A null record gives null, but an empty one gives an object without a
// grid.
TEST(SudokuModelTest, RecordsBecomeSquareGridsOrNoGrid) {
    EXPECT_EQ(SudokuTableDataExt::ToSudoku(nullptr), nullptr);

    struct Case {
        std::vector<int> content;
        int side;
        const char* logged;
    };
    const Case cases[] = {
        {Range(1, 10), 3, nullptr},
        {Range(1, 18), 4, nullptr},  // 17 values: the 17th is ignored
        {Range(1, 36), 5, nullptr},  // 35 values: the last 10 are ignored
        {{}, 0, "error data"},
    };
    for (const Case& c : cases) {
        engine::testing::LogCapture log;
        SudokuTableData record{c.content, {0, 2}, 7};
        auto sudoku = SudokuTableDataExt::ToSudoku(&record);
        ASSERT_NE(sudoku, nullptr);
        EXPECT_EQ(sudoku->CR, c.side) << c.content.size();
        EXPECT_EQ(sudoku->life, 7);
        ASSERT_EQ(sudoku->numbers.size(), static_cast<size_t>(c.side));
        // Values fill the grid row by row: with side 4, value 6 lands in row 1, column 2. For side
        // 0 the loop does not run, so nothing is divided by zero.
        for (int k = 0; k < c.side * c.side; ++k) EXPECT_EQ(sudoku->numbers[k / c.side][k % c.side], c.content[k]);
        // Without a grid the given indices have nothing to point at and are dropped, although life
        // is still carried over.
        EXPECT_EQ(sudoku->kownedIndex, c.side ? std::vector<int>({0, 2}) : std::vector<int>{});
        if (c.logged) {
            EXPECT_TRUE(log.HasError(c.logged));
        } else {
            // Surplus values are cut off silently; they are not an error.
            EXPECT_TRUE(log.errors().empty());
        }
    }
}

TEST(SudokuModelTest, LoadKeepsOnlySquareGrids) {
    struct Case {
        std::vector<std::vector<int>> grid;
        bool valid;
        const char* logged;
    };
    const Case cases[] = {
        {{{1}}, true, nullptr},
        {{{1, 2}, {2, 1}}, true, nullptr},
        {{}, false, "error data"},
        {{{}}, false, "error data"},
        {{{1, 2, 3}, {2, 3, 1}}, false, "error data,行列不一致"},
        {{{1, 2}, {2, 1}, {1, 2}}, false, "error data,行列不一致"},
        {{{1, 2, 3}, {2, 3}, {3, 1, 2}}, false, "error data,行列不一致"},  // a short row further down
    };
    for (const Case& c : cases) {
        engine::testing::LogCapture log;
        Sudoku sudoku;
        // A valid grid is loaded first so that a rejected second Load has something to clear.
        // Without it, old numbers or givens left behind would go unnoticed.
        sudoku.Load({{1, 2}, {2, 1}}, {1});
        sudoku.Load(c.grid, {3});
        EXPECT_EQ(Sudoku::CheckIsSudoku(c.grid), c.valid);
        EXPECT_EQ(sudoku.CR, c.valid ? static_cast<int>(c.grid.size()) : 0);
        EXPECT_EQ(sudoku.numbers, c.valid ? c.grid : std::vector<std::vector<int>>{});
        EXPECT_EQ(sudoku.kownedIndex, c.valid ? std::vector<int>{3} : std::vector<int>{});
        if (c.logged) {
            EXPECT_TRUE(log.HasError(c.logged)) << c.grid.size();
        }
    }
}

// A missing member, a null member and a null entry are all read as defaults instead of throwing.
TEST(SudokuModelTest, PuzzleFilesReadMembersByName) {
    auto list = nlohmann::json::parse(R"({"datas": [
        {"content": [1, 2, 2, 1], "kowned": [3], "life": 3},
        {"content": [1, 2, 2, 1]},
        {"content": null, "kowned": null, "life": null},
        null
    ]})")
                    .get<SudokuTableDataList>();
    // The null entry keeps its place, so positions in the list still match the file. The check is
    // fatal because the lines below index up to 3.
    ASSERT_EQ(list.datas.size(), 4u);
    EXPECT_EQ(list.datas[0].content, (std::vector<int>{1, 2, 2, 1}));
    EXPECT_EQ(list.datas[0].kowned, std::vector<int>{3});
    EXPECT_EQ(list.datas[0].life, 3);
    EXPECT_TRUE(list.datas[1].kowned.empty());
    EXPECT_EQ(list.datas[1].life, 0);
    for (int i : {2, 3}) EXPECT_TRUE(list.datas[i].content.empty()) << i;
    EXPECT_TRUE(nlohmann::json::parse("{}").get<SudokuTableDataList>().datas.empty());
}

TEST(SudokuModelTest, BoardCellsFollowTheGrid) {
    SudokuGameData data;
    data.SetData(Puzzle(4, {0, 5, 15, 99}), true);  // 99 is off the board: it marks nothing
    ASSERT_EQ(data.elements.size(), 16u);
    EXPECT_EQ(data.CR, 4);
    EXPECT_EQ(data.life, -1);
    EXPECT_EQ(data.GetCpName(), "4x4");
    for (int i = 0; i < 16; ++i) {
        // Index, coordinates and grid agree for each cell: index 6 is x = 2, y = 1 and takes its
        // digit from numbers[1][2], row first.
        const auto& cell = *data.elements[i];
        EXPECT_EQ(cell.index, i);
        EXPECT_EQ(cell.x, i % 4);
        EXPECT_EQ(cell.y, i / 4);
        EXPECT_EQ(cell.num, data.sudoku->numbers[i / 4][i % 4]);
        EXPECT_EQ(cell.type, (i == 0 || i == 5 || i == 15) ? Type::Kowned : Type::Unkowned) << i;
    }

    // Without a puzzle, or with one that has no grid, the board is empty (and so counts as won).
    engine::testing::LogCapture log;
    SudokuTableData empty;
    // The null pointer is spelled with its type because both items of the braced list must have
    // the same type for the loop to deduce it.
    for (auto sudoku : {std::shared_ptr<Sudoku>(), SudokuTableDataExt::ToSudoku(&empty)}) {
        SudokuGameData none;
        // Set beforehand to show that SetData clears a win left from an earlier board.
        none.IsWin = true;
        none.SetData(sudoku, false);
        EXPECT_FALSE(none.IsWin);
        EXPECT_TRUE(none.elements.empty());
        none.CheckWin();
        EXPECT_TRUE(none.IsOver());
        // The two empty boards differ in name: a puzzle without a grid has side 0, while no puzzle
        // at all gives the fallback text, spelled as the code has it.
        EXPECT_EQ(none.GetCpName(), sudoku ? "0x0" : "unkown");
    }
}

// An error cell blocks the win just as an open one does, even when the other eight are kowned.
TEST(SudokuModelTest, WinNeedsEveryCellKowned) {
    struct Case {
        const char* types;
        bool won;
    };
    const Case cases[] = {
        {"KKK KKK KKK", true},
        {"KKK KKK KK.", false},
        {"KKK KEK KKK", false},
        {"... ... ...", false},
    };
    for (const Case& c : cases) {
        SudokuGameData data = Board(3, c.types);
        data.CheckWin();
        EXPECT_EQ(data.IsWin, c.won) << c.types;
        EXPECT_EQ(data.IsOver(), c.won);
    }
}

TEST(SudokuModelTest, ComparisonCallsBackAndChangesNothing) {
    SudokuGameData data = Board(3, "... ... ...");
    SudokuElement& cell = *data.elements[4];  // digit 3
    std::vector<std::string> calls;
    cell.OnSetSuccess = [&](SudokuElement& c) { calls.push_back("ok " + std::to_string(c.index)); };
    cell.OnSetFail = [&](SudokuElement& c, int digit) {
        calls.push_back("fail " + std::to_string(c.index) + " " + std::to_string(digit));
    };
    // The cell holds 3, so 3 takes the success callback and 1 the failure callback, which also
    // receives the wrong digit.
    cell.Comparison(3);
    cell.Comparison(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"ok 4", "fail 4 1"}));
    // A correct digit does not mark the cell as kowned; whoever handles the callback has to do
    // that.
    EXPECT_EQ(cell.type, Type::Unkowned);

    SudokuElement bare;  // no callbacks set: nothing to call
    // Using the cell's own digit and that digit plus one reaches both outcomes whatever the
    // default is. Calling an empty std::function would throw, so each callback must be tested
    // before use.
    bare.Comparison(bare.num);
    bare.Comparison(bare.num + 1);
}

}  // namespace
