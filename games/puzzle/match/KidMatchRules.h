#pragma once
// The picture match's rules: its level rows, the deal that leaves no slot matched, the slot grid and the win
// test. No scene here.

#include <string>
#include <vector>

#include "engine/base/Vector3.h"

struct KidMatchLevel {
    std::string drag;  // the draggable pictures' list
    std::string drop;  // the drop positions' list
    int columns = 0;
    int rows = 0;
    float seconds = 0;
    int slots() const { return columns * rows; }
};

class KidMatchRules {
public:
    static const std::vector<KidMatchLevel>& Levels();
    // The row of a level; any level but 0 and 1 takes the last.
    static const KidMatchLevel& Level(int lvl);
    // For i = 1 .. n - 1 swaps position i - 1 with a uniform position of [i, n): a random cycle, so no item
    // stays where it was.
    static void setRandomFromArray(std::vector<int>& list);
    // The right side's picture numbers for a left side of 1 .. slots: shuffled by setRandomFromArray until
    // they differ from the left, position by position.
    static std::vector<int> DealRight(int slots);
    // Local position of row k of either list (slot k / 2, left side for even k) in a list of width W and
    // height H whose row template is w x h, on a grid of columns x rows slots.
    static engine::Vector3 GridPos(int k, float W, float H, float w, float h, int columns, int rows);
    // Picture numbers of the rows in index order: every slot (rows 2s and 2s + 1) shows one number twice.
    static bool IsAllMatched(const std::vector<int>& numbersByIndex);
};
