/*
 * Stores the cell types and answers the finder's walk and jump questions from them. Both tests go
 * through GetPathTypeFrom, whose answer outside the grid is TYPE_NO_WALK, so callers need no range
 * check of their own.
 */
#include "core/pathfind/MapData.h"

#include <algorithm>

#include "core/pathfind/KvPathLog.h"

std::string MapData::ToString() const {
    if (data_.empty()) return "Null";
    std::string out;
    for (const auto& line : data_) {
        for (int v : line) out += std::to_string(v);
        out += '\n';
    }
    return out;
}

bool MapData::CanWalk(int x, int y, const std::vector<std::any>&) const {
    return GetPathTypeFrom(x, y) == TYPE_WALK;
}

bool MapData::CanJump(int x, int y) const {
    // A walkable cell counts as jumpable too, and a derived CanWalk widens or narrows this test
    // with it.
    return GetPathTypeFrom(x, y) == TYPE_CAN_JUMP || CanWalk(x, y, {});
}

void MapData::SetData(std::vector<std::vector<int>> data) {
    if (data.empty()) {
        KvPathLog::Error("data is wrong!!");
        return;
    }
    data_ = std::move(data);
    Col = static_cast<int>(data_.size());
    // The first line sets the width for all: cells beyond it in longer lines can't be reached
    // through the accessors.
    Row = static_cast<int>(data_.front().size());
    ajustData();
}

int MapData::GetPathTypeFrom(int x, int y) const {
    if (data_.empty() || y < 0 || y >= static_cast<int>(data_.size())) return TYPE_NO_WALK;
    const auto& line = data_[y];
    if (x < 0 || x >= Row || x >= static_cast<int>(line.size())) return TYPE_NO_WALK;
    return line[x];
}

void MapData::SetPathType(int x, int y, int type) {
    if (y < 0 || y >= static_cast<int>(data_.size())) return;
    auto& line = data_[y];
    if (x < 0 || x >= Row || x >= static_cast<int>(line.size())) return;
    line[x] = type;
}

int MapData::AjustPath(int val) {
    // Limits a value to 0..7: -3 becomes 0 and 9 becomes 7.
    return std::clamp(val, TYPE_WALK, TYPE_MAX_COUNT);
}

// The base map's cells are taken as they are.
void MapData::ajustData() {}
