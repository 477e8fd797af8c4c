/*
 * Maps cells to boxes and finds which row, column and box a placement has completed. The box
 * tables are built once, on the first query, by running GetGrid over every cell of each supported
 * size, so GetGrid is the one place that defines box shapes. GetFlashGroup reads cell types, so
 * the placed cell must already be Kowned when it is called.
 */
#include "games/puzzle/sudoku/SudokuMgrExt.h"

#include "engine/base/Log.h"
#include "games/puzzle/sudoku/SudokuGameData.h"

namespace {

constexpr int kBoxedSizes[] = {2, 3, 4, 5, 6, 9};

bool IsKowned(const SudokuElementPtr& cell) {
    return cell->type == SudokuElement::EleType::Kowned;
}

}  // namespace

void SudokuMgrExt::BuildBoxes() {
    for (int n : kBoxedSizes) {
        auto& boxes = boxes_[n];
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                const auto box = static_cast<size_t>(GetGrid(n, x, y));
                // A box gets its list when the scan first meets it. Scanning row by row keeps each
                // list ascending: box 0 of side 6 becomes 0, 1, 2, 6, 7, 8.
                if (boxes.size() <= box) boxes.resize(box + 1);
                boxes[box].push_back(y * n + x);
            }
        }
    }
}

const std::vector<std::vector<int>>& SudokuMgrExt::GetBoxes(int n) {
    // Static, so the reference returned for an unsupported size stays valid after the call.
    static const std::vector<std::vector<int>> kNone;
    if (boxes_.empty()) BuildBoxes();
    auto it = boxes_.find(n);
    return it == boxes_.end() ? kNone : it->second;
}

int SudokuMgrExt::GetGrid(int n, int x, int y) const {
    int box = -1;
    switch (n) {
        case 9:
            // Cell (7, 4) gives 3 * 1 + 2 = box 5.
            box = 3 * (y / 3) + x / 3;
            break;
        case 6:
            // Two boxes side by side, three rows of them: cell (4, 3) gives 2 * 1 + 1 = box 3.
            box = 2 * (y / 2) + x / 3;
            break;
        case 4:
            box = 2 * (y / 2) + x / 2;
            break;
        case 2:
        case 3:
        case 5:
            box = 0;
            break;
        default:
            engine::LogError("todo");
            return -1;
    }
    if (x < 0 || y < 0 || x >= n || y >= n) {
        engine::LogError(engine::Concat("SudokuMgrExt: cell (", x, ", ", y, ") is off a board of ", n));
        return -1;
    }
    return box;
}

const SudokuFlashGroup* SudokuMgrExt::GetFlashGroup(const SudokuGameData* data, int index) {
    if (boxes_.empty()) BuildBoxes();
    // Cleared before the checks, so a query that returns none also empties the previous result.
    group.Clear();
    if (!data || index < 0) return nullptr;
    const int n = data->CR;
    const auto& cells = data->elements;
    if (n <= 0 || cells.size() != static_cast<size_t>(n) * n || index >= n * n) {
        engine::LogError(engine::Concat("SudokuMgrExt: no cell ", index, " on a board of ", cells.size(), " cells"));
        return nullptr;
    }
    const int x = index % n, y = index / n;
    // One pass checks both lines through the cell; a single cell that is not Kowned leaves its
    // line open.
    bool rowOpen = false, colOpen = false;
    for (int i = 0; i < n; ++i) {
        rowOpen = rowOpen || !IsKowned(cells[y * n + i]);
        colOpen = colOpen || !IsKowned(cells[i * n + x]);
    }

    const int boxNumber = GetGrid(n, x, y);
    const std::vector<int>* box = nullptr;
    // For a size without box tables the pointer stays null, and completed rows and columns are
    // still reported.
    if (boxNumber >= 0) box = &GetBoxes(n)[boxNumber];
    bool boxComplete = box != nullptr;
    if (box) {
        for (int cell : *box) {
            if (!IsKowned(cells[cell])) {
                boxComplete = false;
                break;
            }
        }
    }
    if (rowOpen && colOpen && !boxComplete) return nullptr;

    // Outward from the placed cell, nearest first; the placed cell itself is in none of these.
    if (!rowOpen) {
        // Index 14 on side 9 is x 5, y 1: left becomes 13, 12, 11, 10, 9 and right 15, 16, 17.
        for (int i = x - 1; i >= 0; --i) group.left.push_back(y * n + i);
        for (int i = x + 1; i < n; ++i) group.right.push_back(y * n + i);
    }
    if (!colOpen) {
        for (int i = y - 1; i >= 0; --i) group.top.push_back(i * n + x);
        for (int i = y + 1; i < n; ++i) group.bottom.push_back(i * n + x);
    }
    if (boxComplete) group.grid = *box;
    return &group;
}
