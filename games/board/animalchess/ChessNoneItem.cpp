/*
 * Turns a row's entry number into its board cell, counting along x first: with a side of 4, entry
 * 6 becomes x 2, y 1.
 */
#include "games/board/animalchess/ChessNoneItem.h"

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "games/board/animalchess/DouShouQiMgr.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ChessNoneItem, ListItem>();
}  // namespace

void ChessNoneItem::OnDisplay(const std::any& datum) {
    ListItem::OnDisplay(datum);
    const int* entry = std::any_cast<int>(&datum);
    if (!entry) engine::LogError("ChessNoneItem: the datum is not a cell number");
    // A wrong datum falls back to the cell at 0, 0.
    const int e = entry ? *entry : 0;
    pos = {e % DouShouQiMgr::kSide, e / DouShouQiMgr::kSide};
}
