#pragma once
// One seat of a board game: who plays it, under which name and avatar, and whether a computer plays it. Seats are
// shared records: the seat list, the participants (extObj) and the badges point at the same ones.

#include <any>
#include <memory>
#include <string>

class ChessPlayerSet {
public:
    virtual ~ChessPlayerSet() = default;

    std::string name;
    bool isRobot = false;
    std::string spName;
    // The seat takes part.
    bool isSelect = false;
    // A run-time link for the game's own use; never saved.
    std::any extObj;
    // The computer player's level (the index of its head among the robot heads); 0 for a person.
    int robotIdx = 0;
    bool canNotSetRobot = false;
    bool mustSelect = false;
};

using ChessPlayerSetPtr = std::shared_ptr<ChessPlayerSet>;
