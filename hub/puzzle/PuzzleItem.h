#pragma once
// One tile of the picture puzzle: its own image clips the whole picture ("Image") to the tile, with a
// border ("line") and a selection marker ("selected"). num is the tile it shows; its home cell is the list
// index equal to num. Named elements, registered when the item is first set up: "startPos" (VectorClass,
// the laid-out position), "icon", "mask", "selected", "line" and "tw" (its position tween).

#include "ui/lists/ZinListItem.h"

class PuzzleItem : public ZinListItem {
    ENGINE_COMPONENT(PuzzleItem)

public:
    int num = 0;
};
