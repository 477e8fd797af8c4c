#pragma once
// A grid of typed cells for the path finder: cell (x, y) is data_[y][x], Col lines of Row cells each, with
// optional cell heights. Plain C++; derived maps change what the cell tests accept.

#include <any>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class MapData {
public:
    static constexpr int TYPE_WALK = 0;
    static constexpr int TYPE_HILL = 1;
    static constexpr int TYPE_CAN_JUMP = 2;
    static constexpr int TYPE_WATER = 3;
    static constexpr int TYPE_BROKEN = 4;
    static constexpr int TYPE_CLIMB = 5;
    static constexpr int TYPE_JUMP_DIRECTION = 6;
    static constexpr int TYPE_NO_WALK = 7;
    static constexpr int TYPE_MAX_COUNT = 7;

    // Number of grid lines (the height) and of cells per line (the width, from the first line).
    int Col = 0;
    int Row = 0;
    // Heights by y * 1000 + x; absent when the map has no hills.
    std::optional<std::unordered_map<int, float>> HillHights;

    MapData() = default;
    virtual ~MapData() = default;

    virtual std::string ToString() const;
    virtual bool CanWalk(int x, int y, const std::vector<std::any>& paraments) const;
    virtual bool CanJump(int x, int y) const;

    // An empty grid is refused (logged) and leaves the map as it was.
    void SetData(std::vector<std::vector<int>> data);
    const std::vector<std::vector<int>>& data() const { return data_; }
    // The cell's type; TYPE_NO_WALK outside the grid, past the end of a short line, or without data.
    int GetPathTypeFrom(int x, int y) const;
    bool HasPath(int x, int y) const { return x >= 0 && x < Row && y >= 0 && y < Col; }
    // Outside the grid: ignored.
    void SetPathType(int x, int y, int type);
    static int AjustPath(int val);
    bool HasHill() const { return HillHights.has_value(); }

protected:
    // Runs after SetData; derived maps normalise their cells here.
    virtual void ajustData();

    std::vector<std::vector<int>> data_;
};
