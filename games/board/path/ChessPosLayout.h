#pragma once
// Which pieces stand on which cell, in arrival order, and where up to four of them stand on one cell. It
// records only what its callers tell it; OnPosNeedChange asks them to lay a cell out again.

#include <map>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"

class ChessComponent;

class ChessPosLayout : public engine::Component {
    ENGINE_COMPONENT(ChessPosLayout)

public:
    using Pieces = std::vector<engine::Ref<ChessComponent>>;

    float chessW = 50.0f;
    float chessH = 50.0f;
    std::map<int, Pieces> chesses;
    // (the cell's pieces, the arriving piece or null).
    engine::Event<const Pieces&, ChessComponent*> OnPosNeedChange;

    // Forgets every cell, then records the pieces under key.
    void ResetAllComponent(int key, const Pieces& pieces);
    // False for a new cell (no event) or a piece already there; true, with the event, when it joined others.
    bool AddChessComponet(int key, ChessComponent* piece);
    // Takes the piece out of the first cell holding it; an emptied cell is forgotten silently.
    void RemoveChessComponent(ChessComponent* piece);
    // One offset per piece, by their number (four places for 0 or more than four).
    std::vector<engine::Vector3> GetChessLocalPos(std::size_t count) const;
};
