#pragma once
// The level lists the launch handler opens for game types 1 to 9: the difficulties "Easy", "Normal" and
// "Hard" of the picture and math games (priced per difficulty), the Schulte grid's sizes from its table, and
// the sudoku's three difficulties as plain texts that are never locked and never rebuilt. A click on an open
// row hides the level window, tells OnEnterGameWindow, then opens the game's window with the row's index.

#include <any>
#include <memory>
#include <vector>

#include "hub/catalogue/OtherGameType.h"
#include "hub/levels/CommonLvlRows.h"

class CommonLvlLists {
public:
    // The math host's mode of the difficulty lists (CalGameModeType.Extrain).
    static constexpr int kCalGameModeExtrain = 2;

    // Whether the type has a level list (types 1 to 9).
    static bool HasList(OtherGameType type);
    // Opens the type's list; false (logged) for a type without one.
    static bool Open(OtherGameType type);
    // The rows as the level window takes them.
    static std::vector<std::any> Box(const CommonLvlRows::Rows& rows);
    // The row click's target: hides the level window, tells OnEnterGameWindow, opens the game at index.
    static void EnterGame(OtherGameType type, int index);
};
