#pragma once
// The game numbers shared by the whole app. A member's name, as text, is the type name used in preferences
// keys ("OG_Memory", "Sudoku-2") and analytics ("OtherGame_Memory").

#include <string>

enum class OtherGameType : int {
    NONE = 0,
    Memory = 1,
    Sudoku = 2,
    FindSame = 3,
    Match = 4,
    SchultCube = 5,
    Weight = 6,
    Sort = 7,
    Cube = 8,
    Calculate = 9,
    FindRule = 10,
    LinkLine = 11,
    DragLine = 12,
    AnimalChess = 13,
    SnakeChess = 14,
    FlyChess = 15,
    SharpChess = 16,
    MonopolyGame = 17,
    LearnUnit = 18,
    ListenUnit = 19,
    WriteUnit = 20,
    FindUnit = 21,
    LearnWord = 22,
    ListenWord = 23,
    WordGame = 24,
    PicWordGame = 25,
    GuestWord = 26,
    WriteNumber = 27,
    YouDoIGuest = 28,
    DollCatcher = 29,
};

inline constexpr int kOtherGameTypeCount = 30;

// The member's name; a number outside the enumeration reads as its decimal digits, as an enum prints.
std::string OtherGameTypeName(OtherGameType type);
