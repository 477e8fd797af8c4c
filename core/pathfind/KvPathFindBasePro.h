#pragma once
// Best-first search on a MapData grid with parent links, a cap on steps back out of dead ends and
// replacement goals for an unwalkable end. The cost of a node is the cost of its single step from its
// parent (not a running total) plus 100 x the straight distance to the goal, so the search heads for the
// goal greedily and steps back when it runs dry. Plain C++; derived finders override the cell tests.

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/pathfind/KvPathBase.h"
#include "core/pathfind/MapData.h"

class KvPathFindBasePro {
public:
    static constexpr int ENERGY_SCALE = 100;
    static constexpr int MAX_STEP = 50;

    // Handed to the map's cell tests.
    std::vector<std::any> paraments;

    explicit KvPathFindBasePro(bool eightDir);
    virtual ~KvPathFindBasePro() = default;

    // Builds one node per cell (heights from the map's hills). The start coordinates are not used.
    virtual void SetMapController(std::shared_ptr<MapData> map, int start_x, int start_y);
    // The path from end back to start (end first, start last); empty for the same cell; none without one.
    // Nodes point into this finder's grid and stay valid until the next SetMapController.
    virtual std::optional<std::vector<KvPathBase*>> FindPaths(const KvPathBase* start, const KvPathBase* end);
    // dir 0..7 clockwise from up: (0,1), (1,1), (1,0), (1,-1), (0,-1), (-1,-1), (-1,0), (-1,1).
    virtual KvPathBase* GetRoundPosInPathFindFromDir(const KvPathBase* pos, int dir);
    // The nearest walkable cell within saft_gap rings of pos: the one best toward the search's current node
    // when there is one, else the first of its ring.
    virtual KvPathBase* GetSafePoint(const KvPathBase* pos, int saft_gap);
    // x and y each -1, 0 or 1.
    virtual KvPathBase* GetRoundPosInPathFindFromDir(const KvPathBase* pos, int x, int y);
    // Opens the walkable neighbours of pos not seen yet (parent = pos) and closes pos; returns them.
    virtual std::vector<KvPathBase*> GetRoundPosInPathFind(const KvPathBase* pos);
    // A straight step always; a diagonal one when either cell beside it is walkable.
    virtual bool HasPathToRound(const KvPathBase* start, const KvPathBase* end) const;
    // Neighbours inside the grid: left, (left-down, left-up), right, (right-down, right-up), down, up.
    virtual std::vector<KvPathBase*> GetRoundPos(const KvPathBase* pos);
    // The square ring at distance dis, clipped to the grid: left column, right column, bottom line, top line.
    virtual std::vector<KvPathBase*> GetRoundPos(const KvPathBase* pos, int dis);
    virtual int GetH(const KvPathBase* pos, const KvPathBase* end) const;
    virtual bool CanWalk(const KvPathBase* pos) const;
    virtual bool CanWalk(int x, int y) const;

    int GetG(const KvPathBase* pos) const;
    int GetF(const KvPathBase* pos, const KvPathBase* end) const;
    // The neighbour of end that is best toward start.
    KvPathBase* FindPrevNearPath(const KvPathBase* start, const KvPathBase* end);
    // Walks from end toward start until a walkable cell; start when none comes first.
    KvPathBase* FindReplayPath1(const KvPathBase* start, const KvPathBase* end);
    KvPathBase* FindReplayPath2(const KvPathBase* start, const KvPathBase* end);
    bool CanMoveToNextPointOnStep(const KvPathBase* start, const KvPathBase* end) const {
        return HasPathToRound(start, end);
    }
    bool CanMoveToNextPointOnStep(const KvPathBase* end) const { return HasPathToRound(currentPos_, end); }

    // paths[y][x].
    const std::vector<std::vector<KvPathBase>>& Paths() const { return paths_; }
    const std::shared_ptr<MapData>& Map() const { return map_; }

protected:
    // The grid's node of a cell, or null outside the grid.
    KvPathBase* NodeAt(int x, int y);
    const KvPathBase* NodeAt(int x, int y) const;
    // Removes and returns the first node with the smallest F toward end; null for an empty list.
    KvPathBase* GetMinF_FromList(std::vector<KvPathBase*>& list, const KvPathBase* end) const;

    std::shared_ptr<MapData> map_;
    std::vector<std::vector<KvPathBase>> paths_;
    bool eightDir_ = false;
    std::vector<KvPathBase*> movePaths_;
    std::vector<KvPathBase*> openPaths_;
    std::vector<KvPathBase*> closePaths_;
    KvPathBase* currentPos_ = nullptr;

private:
    enum Mark : std::uint8_t { kOpen = 1, kClosed = 2 };
    // Open and closed membership by cell, mirroring the two lists for constant-time tests.
    std::uint8_t& MarkOf(const KvPathBase* node);
    bool HasMark(const KvPathBase* node, Mark mark) const;
    void RemoveFromOpen(KvPathBase* node);

    std::vector<std::uint8_t> marks_;
};
