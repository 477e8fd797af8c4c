// The packaged sudoku puzzles: each a valid solved board with givens that leave exactly one way to finish it,
// checked with a solver of the test's own, and the difficulties cut into bands of one board size each.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ContentFiles.h"

namespace content_test {
namespace {

using nlohmann::json;

constexpr int kFiles = 6;
constexpr int kPerFile = 18;
constexpr int kBands = 6;
// Board side of each level band, by difficulty (Easy, Normal, Hard).
constexpr int kSides[3][kBands] = {{3, 3, 4, 4, 4, 4}, {4, 4, 5, 5, 5, 5}, {5, 5, 6, 6, 6, 6}};

int Side(size_t values) {
    for (int n = 1; n * n <= static_cast<int>(values); ++n)
        if (static_cast<size_t>(n * n) == values) return n;
    return 0;
}

// Boxes of the boards that have them: 2 x 2 on 4, 3 wide x 2 high on 6; the others keep rows and columns only.
bool BoxSize(int n, int& width, int& height) {
    if (n != 4 && n != 6) return false;
    width = n == 4 ? 2 : 3;
    height = 2;
    return true;
}

// The groups of cells that each hold 1..n once: rows, columns, and boxes where the board has them.
std::vector<std::vector<int>> Units(int n) {
    std::vector<std::vector<int>> units;
    for (int r = 0; r < n; ++r) {
        std::vector<int> row, column;
        for (int c = 0; c < n; ++c) {
            row.push_back(r * n + c);
            column.push_back(c * n + r);
        }
        units.push_back(row);
        units.push_back(column);
    }
    int w = 0, h = 0;
    if (BoxSize(n, w, h)) {
        for (int top = 0; top < n; top += h) {
            for (int left = 0; left < n; left += w) {
                std::vector<int> box;
                for (int y = top; y < top + h; ++y)
                    for (int x = left; x < left + w; ++x) box.push_back(y * n + x);
                units.push_back(box);
            }
        }
    }
    return units;
}

// Plain backtracking in cell order: the completions of the board (0 = empty), up to two.
class Completions {
public:
    explicit Completions(int n) : n_(n), units_(Units(n)) {
        unitsOf_.resize(n * n);
        for (const auto& unit : units_)
            for (int cell : unit) unitsOf_[cell].push_back(&unit);
    }

    std::vector<std::vector<int>> Find(std::vector<int> board) {
        found_.clear();
        Try(board, 0);
        return found_;
    }

private:
    bool Allowed(const std::vector<int>& board, int cell, int digit) const {
        for (const auto* unit : unitsOf_[cell])
            for (int other : *unit)
                if (other != cell && board[other] == digit) return false;
        return true;
    }
    void Try(std::vector<int>& board, int cell) {
        if (found_.size() >= 2) return;
        if (cell == n_ * n_) {
            found_.push_back(board);
            return;
        }
        if (board[cell] != 0) {
            Try(board, cell + 1);
            return;
        }
        for (int d = 1; d <= n_; ++d) {
            if (!Allowed(board, cell, d)) continue;
            board[cell] = d;
            Try(board, cell + 1);
            board[cell] = 0;
        }
    }

    int n_;
    std::vector<std::vector<int>> units_;
    std::vector<std::vector<const std::vector<int>*>> unitsOf_;
    std::vector<std::vector<int>> found_;
};

std::vector<json> Puzzles(int file) {
    auto data = ContentFiles::LoadJson("sudoku/sudokuData_" + std::to_string(file) + ".json");
    if (!data || !data->contains("datas") || !(*data)["datas"].is_array()) return {};
    return (*data)["datas"].get<std::vector<json>>();
}

TEST(SudokuContent, EveryPuzzleHasExactlyOneCompletion) {
    for (int file = 0; file < kFiles; ++file) {
        const auto puzzles = Puzzles(file);
        ASSERT_EQ(puzzles.size(), static_cast<size_t>(kPerFile)) << "sudokuData_" << file;
        for (size_t i = 0; i < puzzles.size(); ++i) {
            SCOPED_TRACE("sudokuData_" + std::to_string(file) + " puzzle " + std::to_string(i));
            const json& p = puzzles[i];
            const auto content = p.value("content", std::vector<int>());
            const auto kowned = p.value("kowned", std::vector<int>());
            const int n = Side(content.size());
            ASSERT_TRUE(n >= 3 && n <= 6) << content.size() << " values";
            EXPECT_EQ(p.value("life", 0), 3);

            for (const auto& unit : Units(n)) {
                std::vector<int> digits;
                for (int cell : unit) digits.push_back(content[cell]);
                std::sort(digits.begin(), digits.end());
                std::vector<int> expected(n);
                for (int d = 0; d < n; ++d) expected[d] = d + 1;
                ASSERT_EQ(digits, expected) << "a row, column or box is not 1.." << n;
            }

            const std::set<int> givens(kowned.begin(), kowned.end());
            ASSERT_EQ(givens.size(), kowned.size()) << "a given cell is listed twice";
            ASSERT_TRUE(std::all_of(kowned.begin(), kowned.end(), [n](int c) { return c >= 0 && c < n * n; }));
            ASSERT_LT(kowned.size(), content.size()) << "no cell is left to fill";

            std::vector<int> board(content.size(), 0);
            for (int cell : kowned) board[cell] = content[cell];
            const auto completions = Completions(n).Find(board);
            ASSERT_EQ(completions.size(), 1u);
            EXPECT_EQ(completions.front(), content);
        }
    }
}

// Difficulty d reads files 2d and 2d + 1 and cuts them into 6 bands of 6; a band keeps one size, and the
// givens go from about 60 % of the cells in the first band down to about 35 % in the last.
TEST(SudokuContent, BandsKeepOneSizeAndThinOut) {
    for (int hard = 0; hard < 3; ++hard) {
        std::vector<json> list = Puzzles(2 * hard);
        const auto second = Puzzles(2 * hard + 1);
        list.insert(list.end(), second.begin(), second.end());
        ASSERT_EQ(list.size(), static_cast<size_t>(kBands * 6)) << hard;
        double previousShare = 1;
        for (int band = 0; band < kBands; ++band) {
            double share = 0;
            for (int i = band * 6; i < band * 6 + 6; ++i) {
                const auto content = list[i].value("content", std::vector<int>());
                EXPECT_EQ(Side(content.size()), kSides[hard][band]) << "difficulty " << hard << " puzzle " << i;
                share += list[i].value("kowned", std::vector<int>()).size() / static_cast<double>(content.size());
            }
            share /= 6;
            EXPECT_GE(share, 0.30) << hard << " band " << band;
            EXPECT_LE(share, 0.65) << hard << " band " << band;
            EXPECT_LE(share, previousShare + 1e-9) << hard << " band " << band;
            previousShare = share;
        }
    }
}

}  // namespace
}  // namespace content_test
