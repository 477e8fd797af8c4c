#include "games/board/path/ChessRoad.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "games/board/path/ChessJumpPathTraits.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ChessRoad>([](engine::TypeBuilder<ChessRoad>& type) {
    type.Field("maxDice", &ChessRoad::maxDice);
    type.Field("w", &ChessRoad::w);
    type.Field("grids", &ChessRoad::grids);
    type.Field("jumpPaths", &ChessRoad::jumpPaths);
    type.Field("stopPaths", &ChessRoad::stopPaths);
    type.Field("againPaths", &ChessRoad::againPaths);
    type.Field("parentOffset", &ChessRoad::parentOffset);
    type.Field("gridParent", &ChessRoad::gridParent);
});
}  // namespace

engine::Transform* ChessRoad::GetGridParent() {
    if (!gridParent && !grids.empty())
        if (engine::Transform* first = grids.front().Get()) gridParent = first->parent();
    return gridParent.Get();
}

engine::Transform* ChessRoad::GetGrid(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= grids.size()) return nullptr;
    return grids[static_cast<std::size_t>(i)].Get();
}

ChessRoadData ChessRoad::ToData() const {
    ChessRoadData data;
    data.cellCount = static_cast<int>(grids.size());
    data.maxDice = maxDice;
    data.jumpPaths = jumpPaths;
    data.stopPaths = stopPaths;
    data.againPaths = againPaths;
    return data;
}

ChessCells ChessRoad::CellsOf(const std::vector<int>& cells) const {
    ChessCells out;
    out.reserve(cells.size());
    for (int c : cells) out.emplace_back(GetGrid(c));
    return out;
}

std::optional<ChessCells> ChessRoad::GetRoadPath(int cur, int step, bool canMoveNoRoad) const {
    const auto cells = ToData().GetRoadPath(cur, step, canMoveNoRoad);
    if (!cells) return std::nullopt;
    return CellsOf(*cells);
}

bool ChessRoad::IsAgainPath(int pos) const {
    return ToData().IsAgainPath(pos);
}

bool ChessRoad::IsNeedStop(int pos) const {
    return ToData().IsNeedStop(pos);
}

engine::Transform* ChessRoad::GetCurCanJump(int pos) const {
    return GetGrid(ToData().GetCurCanJump(pos));
}

int ChessRoad::GetCurJumpPos(int pos) const {
    return ToData().GetCurJumpPos(pos);
}

void ChessRoad::GetAllChilds() {
    grids.clear();
    const engine::Transform* road = transform();
    for (int i = 0; i < road->childCount(); ++i) grids.emplace_back(road->GetChild(i));
}

void ChessRoad::SetSnakeRoad() {
    if (w <= 0) return;
    engine::Transform* road = transform();
    std::vector<engine::Transform*> children;
    for (int i = 0; i < road->childCount(); ++i) children.push_back(road->GetChild(i));
    const std::vector<int> order = ChessRoadData::SnakeOrder(static_cast<int>(children.size()), w);
    for (std::size_t i = 0; i < order.size(); ++i)
        children[static_cast<std::size_t>(order[i])]->SetSiblingIndex(static_cast<int>(i));
}
