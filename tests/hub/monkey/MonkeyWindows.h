#pragma once
// The windows every seed of the monkey run must bring to the top at least once, by class name. A window that
// ships reachable from the home screen belongs here: when a game flips its catalogue row on, add its windows
// (and keep the three seeds green; a fault found is fixed at its cause, with a test in its module).

#include <string_view>

inline constexpr std::string_view kMonkeyWindows[] = {
    "MainPanel",                  // the home screen
    "GamePanel",                  // the picture puzzle
    "PassWindow",                 // its win window
    "TavoBookWindow",             // the picture book
    "MoreFunWindow",              // the hub
    "CatchDollWindow",            // the claw machine
    "DollCollectionWindow",       // its doll collection
    "DollHeadSelectWindow",       // its claw heads
    "ShopWindow",                 // the hub's diamond add button
    "ParentCenterEnterWindow",    // the parental gate, before packs, more games and the store
    "CommonGameGroupWindow",      // a group's game list
    "CommonLvlWindow",            // a game's difficulty list
    "ChessPlayerSelectWindow",    // the board games' seat set-up
    "LudoChessWindow",            // the ludo board
    "SnakeChessWindow",           // snakes and ladders
    "SharpChessWindow",           // the sharp chess
    "OtherGamePanel",             // the math host
    "SetPlayerPartyGamePanel",    // the party game's teams
    "InfoPartyGamePanel",         // its turn length and order
    "YouDoIGuestWindow",          // the party game
    "SudokuWindow",               // the sudoku
    "SchultCubeWindow",           // the Schulte grid
    "LinkNumberWindow",           // the dots
    "DragLineWindow",             // the drag-line
    "EnglishGameGroupWindow",     // the English hub
    "AlphabetSelectWindow",       // its letters
    "AlphabetSelectGroupWindow",  // its letter groups
    "EnglishWordSelectWindow",    // its word groups
    "NumberSelectWindow",         // its numbers
    "MoreGameWindow",             // the house adverts
};
