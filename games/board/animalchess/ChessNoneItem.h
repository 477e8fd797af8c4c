#pragma once
// One cell of the animal-chess board under the pieces: the target of a move and the place a piece glides to.
// Entry e is the cell x = e mod 4, y = e div 4.

#include "games/board/common/ChessPosition.h"
#include "ui/lists/ListItem.h"

class ChessNoneItem : public ListItem {
    ENGINE_COMPONENT(ChessNoneItem)

public:
    ChessPosition pos;

    // The datum is the cell's entry (int).
    void OnDisplay(const std::any& datum) override;
};
