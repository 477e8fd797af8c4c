/*
 * Turns the laid-out ring and seat roads into index data for the rules, so that cells on different
 * seats' roads can be compared by one number. The match is by cell object, so a road must refer to
 * the ring's own cells where it runs along the ring.
 */
#include "games/board/ludo/LudoCommonRoad.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "games/board/ludo/LudoChessRoad.h"

namespace {
const bool kRegistered = engine::RegisterComponent<LudoCommonRoad>([](engine::TypeBuilder<LudoCommonRoad>& type) {
    type.Field("grids", &LudoCommonRoad::grids);
    type.Field("parentOffset", &LudoCommonRoad::parentOffset);
    type.Field("maxDice", &LudoCommonRoad::maxDice);
    type.Field("gridParent", &LudoCommonRoad::gridParent);
    type.Field("roads", &LudoCommonRoad::roads);
});
}  // namespace

void LudoCommonRoad::ResetState() {
    for (const auto& road : roads)
        if (LudoChessRoad* r = road.Get()) r->ResetState();
}

LudoChessRoad* LudoCommonRoad::GetRoad(int seat) const {
    if (seat < 0 || static_cast<std::size_t>(seat) >= roads.size()) return nullptr;
    return roads[static_cast<std::size_t>(seat)].Get();
}

ChessRoadData LudoCommonRoad::RingData() const {
    ChessRoadData ring;
    ring.cellCount = static_cast<int>(grids.size());
    ring.maxDice = maxDice;
    for (int i = 0; i < ring.cellCount; ++i) ring.ringIndex.push_back(i);
    return ring;
}

// Adds one ring index per road cell, in road order. With ring cells A, B, C, D and a road C, D, H,
// the indices added are 2, 3, -1. An unknown seat gives empty data.
ChessRoadData LudoCommonRoad::SeatData(int seat) const {
    const LudoChessRoad* road = GetRoad(seat);
    if (!road) return {};
    ChessRoadData data = road->ToData();
    for (const auto& cell : road->grids) {
        auto it = std::find_if(grids.begin(), grids.end(), [&cell](const auto& g) { return g.Get() == cell.Get(); });
        data.ringIndex.push_back(it == grids.end() ? -1 : static_cast<int>(it - grids.begin()));
    }
    return data;
}
