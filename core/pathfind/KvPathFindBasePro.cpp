/*
 * Searches a grid of nodes for a path by always expanding the open node with the smallest F.
 * SetMapController must run first, as it builds the nodes that every list and parent link points
 * into. FindPaths then alternates two steps: GetRoundPosInPathFind opens the neighbours of the
 * current node and closes it, and GetMinF_FromList takes the next node from the open list. When
 * the goal is taken, its parent links give the path. The byte marks must change together with the
 * open and closed lists.
 */
#include "core/pathfind/KvPathFindBasePro.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/pathfind/KvPathLog.h"

namespace {
// The diagonal of a square with sides of 100: 100 x 1.414 cut to 141, on the same scale as
// ENERGY_SCALE.
constexpr int kDiagonalCost = 141;
constexpr int kDirections[8][2] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
}  // namespace

KvPathFindBasePro::KvPathFindBasePro(bool eightDir) : eightDir_(eightDir) {}

void KvPathFindBasePro::SetMapController(std::shared_ptr<MapData> map, int, int) {
    map_ = std::move(map);
    // The lists and currentPos_ hold raw pointers into paths_, so all of them are emptied along
    // with it, also when the new map is null.
    paths_.clear();
    marks_.clear();
    openPaths_.clear();
    closePaths_.clear();
    movePaths_.clear();
    currentPos_ = nullptr;
    if (!map_) return;
    paths_.resize(std::max(0, map_->Col));
    for (int y = 0; y < map_->Col; ++y) {
        auto& line = paths_[y];
        line.reserve(std::max(0, map_->Row));
        for (int x = 0; x < map_->Row; ++x) {
            KvPathBase node(x, y);
            if (map_->HillHights) {
                // Cell (5,2) has the key 2005. Keys are distinct only for x below 1000, as
                // (1000,0) and (0,1) share the key 1000.
                auto it = map_->HillHights->find(y * 1000 + x);
                if (it != map_->HillHights->end()) node.hight = it->second;
            }
            line.push_back(node);
        }
    }
    marks_.assign(static_cast<std::size_t>(std::max(0, map_->Col)) * std::max(0, map_->Row), 0);
}

KvPathBase* KvPathFindBasePro::NodeAt(int x, int y) {
    if (y < 0 || y >= static_cast<int>(paths_.size())) return nullptr;
    auto& line = paths_[y];
    if (x < 0 || x >= static_cast<int>(line.size())) return nullptr;
    return &line[x];
}

const KvPathBase* KvPathFindBasePro::NodeAt(int x, int y) const {
    // Casting const away only reuses the lookup above, which changes nothing.
    return const_cast<KvPathFindBasePro*>(this)->NodeAt(x, y);
}

std::uint8_t& KvPathFindBasePro::MarkOf(const KvPathBase* node) {
    // Cells are numbered line by line: with 10 cells per line, (3,2) is at 2 * 10 + 3 = 23. There
    // is no range check, so the node must lie inside the grid.
    return marks_[static_cast<std::size_t>(node->y) * paths_[0].size() + node->x];
}

bool KvPathFindBasePro::HasMark(const KvPathBase* node, Mark mark) const {
    return (const_cast<KvPathFindBasePro*>(this)->MarkOf(node) & mark) != 0;
}

void KvPathFindBasePro::RemoveFromOpen(KvPathBase* node) {
    // The mark promises that find succeeds; erasing at end() would be undefined. Code that takes a
    // node off openPaths_ by other means must therefore clear the mark too.
    if (!HasMark(node, kOpen)) return;
    openPaths_.erase(std::find(openPaths_.begin(), openPaths_.end(), node));
    MarkOf(node) &= ~kOpen;
}

int KvPathFindBasePro::GetG(const KvPathBase* pos) const {
    const KvPathBase* parent = pos->Parent();
    // The same cost for every node without a parent, so GetH alone ranks such nodes against each
    // other.
    if (!parent) return kDiagonalCost;
    // With eight directions, a step from (2,2) to (3,3) costs 141 and one to (3,2) or (2,3) costs
    // 100. With four directions each step costs 100.
    if (eightDir_ && parent->x != pos->x) return parent->y == pos->y ? ENERGY_SCALE : kDiagonalCost;
    return ENERGY_SCALE;
}

int KvPathFindBasePro::GetH(const KvPathBase* pos, const KvPathBase* end) const {
    double dx = pos->x - end->x;
    double dy = pos->y - end->y;
    // Straight distance, with the fraction cut off: offsets of 3 and 4 give 500, offsets of 1 and
    // 1 give 141.
    return static_cast<int>(ENERGY_SCALE * std::sqrt(dx * dx + dy * dy));
}

int KvPathFindBasePro::GetF(const KvPathBase* pos, const KvPathBase* end) const {
    return GetG(pos) + GetH(pos, end);
}

KvPathBase* KvPathFindBasePro::GetMinF_FromList(std::vector<KvPathBase*>& list, const KvPathBase* end) const {
    if (list.empty() || !end) return nullptr;
    std::size_t best = 0;
    int bestF = GetF(list[0], end);
    for (std::size_t i = 1; i < list.size(); ++i) {
        int f = GetF(list[i], end);
        if (f < bestF) {
            bestF = f;
            best = i;
        }
    }
    KvPathBase* node = list[best];
    // erase keeps the order of the rest, which matters because the strict comparison above lets
    // the earlier entry win a tie.
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(best));
    return node;
}

bool KvPathFindBasePro::CanWalk(const KvPathBase* pos) const {
    return pos && CanWalk(pos->x, pos->y);
}

bool KvPathFindBasePro::CanWalk(int x, int y) const {
    return map_ && map_->CanWalk(x, y, paraments);
}

bool KvPathFindBasePro::HasPathToRound(const KvPathBase* start, const KvPathBase* end) const {
    if (!start || !end) return false;
    if (start->x == end->x || start->y == end->y) return true;
    // A step from (2,2) to (3,3) needs (2,3) or (3,2) to be walkable, so the path can't slip
    // between two blocked corners.
    return CanWalk(start->x, end->y) || CanWalk(end->x, start->y);
}

std::vector<KvPathBase*> KvPathFindBasePro::GetRoundPos(const KvPathBase* pos) {
    std::vector<KvPathBase*> out;
    if (!pos) return out;
    // Only the neighbours are checked against the grid, not pos, so a cell just outside still gets
    // the neighbours that lie inside.
    auto add = [&](int x, int y) {
        if (KvPathBase* n = NodeAt(x, y)) out.push_back(n);
    };
    const int x = pos->x;
    const int y = pos->y;
    add(x - 1, y);
    if (eightDir_) {
        add(x - 1, y - 1);
        add(x - 1, y + 1);
    }
    add(x + 1, y);
    if (eightDir_) {
        add(x + 1, y - 1);
        add(x + 1, y + 1);
    }
    add(x, y - 1);
    add(x, y + 1);
    return out;
}

std::vector<KvPathBase*> KvPathFindBasePro::GetRoundPos(const KvPathBase* pos, int dis) {
    std::vector<KvPathBase*> out;
    if (!pos) return out;
    KvPathBase* center = NodeAt(pos->x, pos->y);
    // Beyond refusing a centre outside the grid, this ensures that paths_[0] exists for the width
    // below.
    if (!center) return out;
    if (dis == 0) {
        out.push_back(center);
        return out;
    }
    // A negative distance means the same ring as the positive one.
    dis = std::abs(dis);
    const int x = pos->x;
    const int y = pos->y;
    const int rows = static_cast<int>(paths_[0].size());
    const int cols = static_cast<int>(paths_.size());
    const int y0 = std::max(0, y - dis);
    const int y1 = std::min(y + dis, cols - 1);
    if (x - dis >= 0)
        for (int yy = y0; yy <= y1; ++yy) out.push_back(NodeAt(x - dis, yy));
    if (x + dis < rows)
        for (int yy = y0; yy <= y1; ++yy) out.push_back(NodeAt(x + dis, yy));
    const int x0 = std::max(0, x - dis + 1);
    const int x1 = std::min(x + dis - 1, rows - 1);
    if (y - dis >= 0)
        for (int xx = x0; xx <= x1; ++xx) out.push_back(NodeAt(xx, y - dis));
    if (y + dis < cols)
        for (int xx = x0; xx <= x1; ++xx) out.push_back(NodeAt(xx, y + dis));
    return out;
}

std::vector<KvPathBase*> KvPathFindBasePro::GetRoundPosInPathFind(const KvPathBase* pos) {
    std::vector<KvPathBase*> kept;
    // pos may be a separate object with the same coordinates; parents must point to the grid's own
    // node.
    KvPathBase* node = pos ? NodeAt(pos->x, pos->y) : nullptr;
    if (!node) return kept;
    std::vector<KvPathBase*> round = GetRoundPos(node);
    if (round.empty()) return kept;
    // From the last neighbour to the first, so equal costs favour the later directions.
    for (auto it = round.rbegin(); it != round.rend(); ++it) {
        KvPathBase* n = *it;
        // Open nodes are skipped as well, so a node keeps the first parent that reached it, even
        // if a cheaper step turns up later.
        if (HasMark(n, kClosed) || HasMark(n, kOpen) || !CanWalk(n) || !HasPathToRound(node, n)) continue;
        kept.push_back(n);
        if (!n->Parent()) {
            openPaths_.push_back(n);
            MarkOf(n) |= kOpen;
            n->SetParent(node);
        }
    }
    // Within FindPaths the node has already left the open list, so this matters only to callers
    // that pass an open node directly.
    RemoveFromOpen(node);
    closePaths_.push_back(node);
    MarkOf(node) |= kClosed;
    // Puts the result back into the order of GetRoundPos; openPaths_ keeps the reversed order.
    std::reverse(kept.begin(), kept.end());
    return kept;
}

std::optional<std::vector<KvPathBase*>> KvPathFindBasePro::FindPaths(const KvPathBase* start, const KvPathBase* end) {
    if (!start || !end) return std::nullopt;
    // Comes before the walkability tests, so equal cells give an empty path even on a blocked
    // cell.
    if (start->Contrast(end)) return std::vector<KvPathBase*>{};
    // Links left by an earlier search must go first: GetRoundPosInPathFind opens only nodes
    // without a parent, and GetG reads the parent while a replacement goal is chosen.
    for (auto& line : paths_)
        for (auto& node : line) node.RemoveParent();
    KvPathBase* from = NodeAt(start->x, start->y);
    if (!CanWalk(from)) {
        KvPathLog::Error("start_pos can not walk!!!");
        return std::nullopt;
    }
    KvPathBase* to = NodeAt(end->x, end->y);
    if (!CanWalk(to)) {
        KvPathLog::Info("end_pos can not walk,find the other pos~~");
        // Passes end rather than to, which is null for a goal outside the grid. The replacement is
        // walkable, so the second call doesn't come back here; a null replacement yields nullopt,
        // and one equal to from yields an empty path.
        return FindPaths(from, FindReplayPath1(from, end));
    }

    openPaths_.clear();
    closePaths_.clear();
    movePaths_.clear();
    std::fill(marks_.begin(), marks_.end(), 0);
    currentPos_ = from;
    int stepsBack = 0;
    // Only steps back count towards the limit, not steps forward: the search gives up at the 51st
    // step back, however long the path has grown.
    while (stepsBack <= MAX_STEP) {
        GetRoundPosInPathFind(currentPos_);
        KvPathBase* best = GetMinF_FromList(openPaths_, to);
        // GetMinF_FromList removes the node from the list but leaves its mark; a stale mark would
        // make RemoveFromOpen erase a node that isn't there.
        if (best) MarkOf(best) &= ~kOpen;
        if (best && best->Contrast(to)) {
            currentPos_ = best;
            // The start was closed in the first pass and so never gets a parent, which ends this
            // loop.
            for (KvPathBase* n = best; n; n = n->Parent()) movePaths_.push_back(n);
            return movePaths_;
        }
        if (!best) {
            KvPathLog::Info("return prev point=" + currentPos_->ToString());
            if (!currentPos_->Parent()) {
                KvPathLog::Error("can not find the path");
                return std::nullopt;
            }
            currentPos_ = currentPos_->Parent();
            ++stepsBack;
        } else {
            currentPos_ = best;
        }
    }
    KvPathLog::Error("super max step");
    return std::nullopt;
}

// With start (5,5), end (9,5) and (8,5) blocked, the first step reaches (8,5) and the second
// returns (7,5) if it is walkable. The end cell itself is never tested.
KvPathBase* KvPathFindBasePro::FindReplayPath1(const KvPathBase* start, const KvPathBase* end) {
    if (!start || !end) return nullptr;
    const KvPathBase* current = end;
    // Each step moves to the neighbour nearest start, so the walk ends; the bound only guards against
    // distance ties far out in a very large grid.
    for (std::size_t guard = marks_.size() + 1; guard > 0 && !current->Contrast(start); --guard) {
        std::vector<KvPathBase*> round = GetRoundPos(current);
        KvPathBase* next = GetMinF_FromList(round, start);
        // Happens when end lies so far outside that none of its neighbours is in the grid.
        if (!next) return nullptr;
        if (CanWalk(next)) return next;
        current = next;
    }
    // Reaching start returns it without requiring it to be walkable; FindPaths has tested it
    // beforehand.
    return current->Contrast(start) ? NodeAt(start->x, start->y) : nullptr;
}

KvPathBase* KvPathFindBasePro::FindPrevNearPath(const KvPathBase* start, const KvPathBase* end) {
    if (!start || !end) return nullptr;
    std::vector<KvPathBase*> round = GetRoundPos(end);
    return GetMinF_FromList(round, start);
}

KvPathBase* KvPathFindBasePro::FindReplayPath2(const KvPathBase* start, const KvPathBase* end) {
    if (!start || !end) return nullptr;
    if (start->Contrast(end)) return NodeAt(start->x, start->y);
    KvPathBase* near = FindPrevNearPath(start, end);
    if (!near) return nullptr;
    // The blocked neighbour can serve as the new end, because FindReplayPath1 looks only at the
    // cells after it.
    return CanWalk(near) ? near : FindReplayPath1(start, near);
}

KvPathBase* KvPathFindBasePro::GetRoundPosInPathFindFromDir(const KvPathBase* pos, int dir) {
    if (dir < 0 || dir > 7) return nullptr;
    return GetRoundPosInPathFindFromDir(pos, kDirections[dir][0], kDirections[dir][1]);
}

KvPathBase* KvPathFindBasePro::GetRoundPosInPathFindFromDir(const KvPathBase* pos, int x, int y) {
    // An offset of 0,0 passes and gives the node of pos itself.
    if (!pos || x < -1 || x > 1 || y < -1 || y > 1) return nullptr;
    return NodeAt(pos->x + x, pos->y + y);
}

KvPathBase* KvPathFindBasePro::GetSafePoint(const KvPathBase* pos, int saft_gap) {
    if (saft_gap <= 0) return nullptr;
    // Ring 0 is pos itself and the last ring is saft_gap - 1: a gap of 1 tests only pos, a gap of
    // 3 reaches two cells out.
    for (int dis = 0; dis < saft_gap; ++dis) {
        std::vector<KvPathBase*> walkable;
        for (KvPathBase* n : GetRoundPos(pos, dis))
            if (CanWalk(n)) walkable.push_back(n);
        if (walkable.empty()) continue;
        // currentPos_ outlives FindPaths, so the choice depends on where the last search stopped,
        // and parent links left from it add their step cost.
        return currentPos_ ? GetMinF_FromList(walkable, currentPos_) : walkable.front();
    }
    return nullptr;
}
