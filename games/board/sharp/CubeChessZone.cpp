/*
 * Stores the board as one vector per x, with 0 for an empty cell, and keeps HengCount and ShuCount
 * equal to its real size. Single-cell access goes through CheckPos, which logs a bad position, so
 * the indexing after it stays in range. Load replaces grid and counts together.
 */
#include "games/board/sharp/CubeChessZone.h"

#include <algorithm>

#include "engine/base/Log.h"

CubeChessZone::CubeChessZone(int heng, int shu) : HengCount(std::max(0, heng)), ShuCount(std::max(0, shu)) {
    NewZone();
}

void CubeChessZone::NewZone() {
    zones.assign(static_cast<std::size_t>(HengCount), std::vector<int>(static_cast<std::size_t>(ShuCount), 0));
}

void CubeChessZone::Reset() {
    for (auto& row : zones) std::fill(row.begin(), row.end(), 0);
}

bool CubeChessZone::CheckPos(int x, int y) const {
    if (x < 0 || x >= HengCount) {
        engine::LogError(x < 0 ? "error,x<0" : "error,x>=HengCount");
        return false;
    }
    if (y < 0 || y >= ShuCount) {
        engine::LogError(y < 0 ? "error,y<0" : "error,y>=ShuCount");
        return false;
    }
    return true;
}

int CubeChessZone::GetTypeFromPos(int x, int y) const {
    // 0 also means an empty cell, so a caller that must tell the two apart asks IsInZone first.
    if (!CheckPos(x, y)) return 0;
    return zones[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

bool CubeChessZone::SetTypeByPos(int type, int x, int y, bool canforceChange) {
    if (!CheckPos(x, y)) return false;
    int& cell = zones[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
    if (cell != 0 && !canforceChange) return false;
    cell = type;
    return true;
}

bool CubeChessZone::HasCanDoPos() const {
    for (const auto& row : zones)
        if (std::find(row.begin(), row.end(), 0) != row.end()) return true;
    return false;
}

void CubeChessZone::Load(const std::vector<std::vector<int>>& grid) {
    if (grid.empty() || grid.front().empty()) return;
    const std::size_t shu = grid.front().size();
    // Tested before any member changes, so a refused grid leaves the old board whole. Unequal rows
    // would break the single ShuCount that CheckPos relies on.
    if (std::any_of(grid.begin(), grid.end(), [shu](const std::vector<int>& row) { return row.size() != shu; })) {
        engine::LogError("CubeChessZone: Load of a grid with rows of different lengths; ignored");
        return;
    }
    zones = grid;
    HengCount = static_cast<int>(grid.size());
    ShuCount = static_cast<int>(shu);
}

const std::vector<int>& CubeChessZone::GetZonesList() {
    // The result refers to zones_list itself, so the next call overwrites what an earlier caller
    // still holds. Cell (x, y) lies at x * ShuCount + y.
    zones_list.clear();
    for (const auto& row : zones) zones_list.insert(zones_list.end(), row.begin(), row.end());
    return zones_list;
}
