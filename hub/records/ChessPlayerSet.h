#pragma once
// One seat of a board or party game, as the hub's launchers hand it to the seat and game windows. A new seat
// has every field at its zero value.

#include <any>
#include <memory>
#include <string>
#include <vector>

class ChessPlayerSet {
public:
    virtual ~ChessPlayerSet() = default;

    std::string name;
    bool isRobot = false;   // a computer player
    std::string spName;     // avatar sprite name
    bool isSelect = false;  // the seat plays
    std::any extObj;
    int robotIdx = 0;             // computer level
    bool canNotSetRobot = false;  // may not be switched to a computer
    bool mustSelect = false;      // may not be switched off
};

using ChessPlayerSets = std::vector<std::shared_ptr<ChessPlayerSet>>;
