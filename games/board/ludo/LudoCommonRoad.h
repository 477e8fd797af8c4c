#pragma once
// The common ring of a ludo board and the four seat roads over it, set in the board's layout.

#include <vector>

#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"
#include "games/board/common/ChessRoadData.h"

class LudoChessRoad;

class LudoCommonRoad : public engine::Component {
    ENGINE_COMPONENT(LudoCommonRoad)

public:
    std::vector<engine::Ref<engine::Transform>> grids;
    engine::Vector3 parentOffset;
    int maxDice = 6;
    engine::Ref<engine::Transform> gridParent;
    // In seat order.
    std::vector<engine::Ref<LudoChessRoad>> roads;

    // Every seat's final counter blank.
    void ResetState();
    // The ring as plain data: its cells, each its own ring index.
    ChessRoadData RingData() const;
    // Seat road i as plain data, each cell with its index in the ring (-1 off the ring).
    ChessRoadData SeatData(int seat) const;
    LudoChessRoad* GetRoad(int seat) const;
};
