#pragma once
// Opens a game that has a launcher of its own (types 11 to 29); types without one open nothing.

#include "hub/catalogue/OtherGameType.h"

class OtherGameWrapAuto {
public:
    static void JumpGame(OtherGameType type, int lvl);
};
