/*
 * Turns a loaded puzzle into the row-major cell list the window plays on and derives the win flag
 * from the cell types. SetData comes first; CheckWin has to run again after a type changes, as the
 * flag does not follow by itself.
 */
#include "games/puzzle/sudoku/SudokuGameData.h"

#include <algorithm>
#include <utility>

void SudokuGameData::SetData(std::shared_ptr<Sudoku> data, bool /*isReset*/) {
    sudoku = std::move(data);
    IsWin = false;
    elements.clear();
    if (!sudoku || sudoku->CR <= 0) return;
    life = -1;
    CR = sudoku->CR;
    const auto& givens = sudoku->kownedIndex;
    elements.reserve(static_cast<size_t>(CR) * CR);
    for (int y = 0; y < CR; ++y) {
        for (int x = 0; x < CR; ++x) {
            auto cell = std::make_shared<SudokuElement>();
            cell->x = x;
            cell->y = y;
            // Open cells hold their solution digit here too; the type alone tells whether a cell
            // is solved.
            cell->num = sudoku->numbers[y][x];
            // On a 4 x 4 board x 1, y 2 gives index 9, the numbering the givens use.
            cell->index = y * CR + x;
            const bool given = std::find(givens.begin(), givens.end(), cell->index) != givens.end();
            cell->type = given ? SudokuElement::EleType::Kowned : SudokuElement::EleType::Unkowned;
            elements.push_back(std::move(cell));
        }
    }
}

void SudokuGameData::CheckWin() {
    IsWin = std::all_of(elements.begin(), elements.end(),
                        [](const SudokuElementPtr& cell) { return cell->type == SudokuElement::EleType::Kowned; });
}

std::string SudokuGameData::GetCpName() const {
    if (!sudoku) return "unkown";
    return std::to_string(sudoku->CR) + "x" + std::to_string(sudoku->CR);
}
