/*
 * Turns a game number into the text used for it in keys, by indexing a fixed table.
 */
#include "hub/catalogue/OtherGameType.h"

#include <string>

namespace {

// The position is the enum value, so entry 2 must stay "Sudoku". Moving or renaming an entry
// changes the preferences keys built from it, and unlocks stored under the old key are no longer
// found.
constexpr std::string_view kNames[kOtherGameTypeCount] = {
    "NONE",       "Memory",       "Sudoku",    "FindSame",    "Match",       "SchultCube",  "Weight",     "Sort",
    "Cube",       "Calculate",    "FindRule",  "LinkLine",    "DragLine",    "AnimalChess", "SnakeChess", "FlyChess",
    "SharpChess", "MonopolyGame", "LearnUnit", "ListenUnit",  "WriteUnit",   "FindUnit",    "LearnWord",  "ListenWord",
    "WordGame",   "PicWordGame",  "GuestWord", "WriteNumber", "YouDoIGuest", "DollCatcher",
};

}  // namespace

std::string OtherGameTypeName(OtherGameType type) {
    const int value = static_cast<int>(type);
    // Keeps the index inside the table; 30 comes back as "30".
    if (value < 0 || value >= kOtherGameTypeCount) return std::to_string(value);
    return std::string(kNames[value]);
}
