#pragma once
// Board geometry and queries shared by every sudoku board: the box tables, the groups of completed lines a
// correct placement flashes, and the time budget.

#include <map>
#include <vector>

#include "core/entry/SingerObject.h"
#include "games/puzzle/sudoku/SudokuFlashGroup.h"
#include "games/puzzle/sudoku/SudokuStarCtrl.h"

class SudokuGameData;

class SudokuMgrExt : public SingerObject<SudokuMgrExt> {
public:
    // Reused by every GetFlashGroup: a result stays valid only until the next query.
    SudokuFlashGroup group;
    SudokuStarCtrl starCtrl;

    // After a correct placement at index: the group of what it completed, or none when it completed nothing.
    // None for no board or an index outside it.
    const SudokuFlashGroup* GetFlashGroup(const SudokuGameData* data, int index);
    // The box number of cell (x, y) on a board of side n, boxes numbered row by row: 3 x 3 boxes on 9, 3 wide
    // x 2 high on 6, 2 x 2 on 4, the whole board on 2, 3 and 5. -1 for any other size (logs "todo") or a cell
    // off the board.
    int GetGrid(int n, int x, int y) const;
    // The boxes of a board size, each its cell indices row-major; empty for a size without boxes.
    const std::vector<std::vector<int>>& GetBoxes(int n);

private:
    void BuildBoxes();

    std::map<int, std::vector<std::vector<int>>> boxes_;
};
