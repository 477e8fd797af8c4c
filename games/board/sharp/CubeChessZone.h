#pragma once
// A square grid of mark values, indexed [x][y]: x runs over HengCount columns, y over ShuCount rows, 0 is an empty
// cell. Reads and writes outside the grid are logged: a read answers 0, a write is refused.

#include <vector>

#include "games/board/sharp/ChessZone.h"

class CubeChessZone : public ChessZone {
public:
    CubeChessZone(int heng, int shu);

    int HengCount = 0;
    int ShuCount = 0;
    std::vector<std::vector<int>> zones;
    // Every cell's value, x outer and y inner, refilled by GetZonesList.
    std::vector<int> zones_list;

    // Every cell back to 0.
    void Reset();
    bool IsInZone(int x, int y) const { return x >= 0 && x < HengCount && y >= 0 && y < ShuCount; }
    int GetTypeFromPos(int x, int y) const;
    // Writes type on an empty cell, or on any cell with canforceChange; false for an occupied cell or one
    // outside the grid.
    bool SetTypeByPos(int type, int x, int y, bool canforceChange);
    // Some cell is empty.
    bool HasCanDoPos() const;
    // Adopts a grid whose first row is not empty, with its counts; nothing for an empty one.
    void Load(const std::vector<std::vector<int>>& grid);
    const std::vector<int>& GetZonesList();

private:
    void NewZone();
    bool CheckPos(int x, int y) const;
};
