#pragma once
// One row of a level (difficulty) list, taken from and returned to the plain-object pool ("CommonLvlData").
// Rows come out of the pool as they went in; a builder sets every field.

#include <string>

class CommonLvlData {
public:
    enum class UnlockType : int { AD = 0, Item = 1 };

    bool isLock = false;
    std::string title;  // text key
    UnlockType unlockType = UnlockType::Item;
    int itemNums = 0;  // the price
    int itemId = 0;    // the price's item
};
