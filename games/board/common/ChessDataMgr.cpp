/*
 * Answers where a piece may step, whether it could be taken there, and what a capture leaves on
 * the board. The queries build on each other: CanMoveTo looks at who stands on a cell, IsDanger at
 * who stands next to it, and the escape and approach searches combine the two. Both go through the
 * overridable CanEat, so a derived game's capture rule changes the searches as well. Occupancy is
 * read by scanning chessAlive, so a taken piece must leave that list before its cell counts as
 * free.
 */
#include "games/board/common/ChessDataMgr.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/base/Log.h"

void ChessDataMgr::Init(int maxHeng, int maxShu, std::vector<ChessDataPtr> chesses) {
    if (maxHeng <= 0 || maxShu <= 0)
        engine::LogError(engine::Concat("ChessDataMgr: a board of ", maxHeng, " x ", maxShu, " has no cells"));
    MaxHeng = std::max(0, maxHeng);
    MaxShu = std::max(0, maxShu);
    // The scans dereference their entries unchecked, so null pieces are dropped before they can
    // reach chessAlive.
    std::erase(chesses, nullptr);
    chessesOrigin = std::move(chesses);
}

const std::vector<ChessDataPtr>& ChessDataMgr::GetGroupChessesAlive(int group) {
    // The first query for a side creates its list. Map entries do not move, so a list handed out
    // for one side survives a query for another.
    auto& list = cs[group];
    list.clear();
    for (const auto& c : chessAlive)
        if (c->group == group) list.push_back(c);
    return list;
}

ChessDataPtr ChessDataMgr::GetChessByPos(const ChessPosition& cell) const {
    for (const auto& c : chessAlive)
        if (c->pos.IsSamePos(cell)) return c;
    return nullptr;
}

bool ChessDataMgr::IsCanWalkOneStep(const ChessPosition& p1, const ChessPosition& p2) const {
    return (p1.x == p2.x && std::abs(p1.y - p2.y) == 1) || (p1.y == p2.y && std::abs(p1.x - p2.x) == 1);
}

std::vector<ChessPosition> ChessDataMgr::GetNearbyOneStep(const ChessPosition& cell) const {
    std::vector<ChessPosition> out;
    out.reserve(4);
    const int x = cell.x, y = cell.y;
    if (IsOnBoard(x, y - 1)) out.push_back({x, y - 1});
    if (IsOnBoard(x, y + 1)) out.push_back({x, y + 1});
    if (IsOnBoard(x - 1, y)) out.push_back({x - 1, y});
    if (IsOnBoard(x + 1, y)) out.push_back({x + 1, y});
    return out;
}

std::vector<ChessPosition> ChessDataMgr::GetNearby(const ChessPosition& cell, int range) const {
    std::vector<ChessPosition> out;
    const int x = cell.x, y = cell.y;
    // A row spans the full range on both sides, not just i cells, so the result is the whole
    // square around the cell without the cell itself. Range 1 around (1, 1) on a 4 x 4 board gives
    // (0, 0), (2, 0), (1, 0), (0, 2), (2, 2), (1, 2), (0, 1), (2, 1).
    auto addRow = [&](int row) {
        if (row < 0 || row >= MaxShu) return;
        for (int j = 1; j <= range; ++j) {
            if (IsOnBoard(x - j, row)) out.push_back({x - j, row});
            if (IsOnBoard(x + j, row)) out.push_back({x + j, row});
        }
        if (IsOnBoard(x, row)) out.push_back({x, row});
    };
    for (int i = 1; i <= range; ++i) {
        addRow(y - i);
        addRow(y + i);
        if (IsOnBoard(x - i, y)) out.push_back({x - i, y});
        if (IsOnBoard(x + i, y)) out.push_back({x + i, y});
    }
    return out;
}

ChessMoveReturn ChessDataMgr::CanRun(const ChessDataPtr& piece, const ChessPosition& /*eatterPos*/,
                                     const std::vector<ChessPosition>& cells) {
    ChessMoveReturn out;
    for (const auto& cell : cells) {
        if (!CanMoveTo(piece, cell)) continue;
        if (!IsDanger(piece, cell)) return {ChessMoveReturn::SAFE, cell};
        if (!out.movePos) out = {ChessMoveReturn::DANGER, cell};
    }
    return out;
}

ChessMoveReturn ChessDataMgr::CanNear(const ChessDataPtr& piece, const ChessDataPtr& target) const {
    if (!piece || !target) return {};
    const ChessPosition& from = piece->pos;
    const ChessPosition& to = target->pos;
    const ChessPosition steps[] = {
        {from.x - 1, from.y}, {from.x, from.y - 1}, {from.x + 1, from.y}, {from.x, from.y + 1}};
    // A step is tried only when the target lies on it or further that way, so it stays on the
    // board if the target does, and no bounds test is needed. From (1, 1) to a target on (3, 0),
    // up to (1, 0) is tried before right to (2, 1).
    const bool towards[] = {to.x<from.x, to.y<from.y, to.x> from.x, to.y> from.y};
    for (int i = 0; i < 4; ++i)
        if (towards[i] && CanMoveAndSafe(piece, steps[i])) return {ChessMoveReturn::SAFE, steps[i]};
    return {};
}

bool ChessDataMgr::CanMoveAndSafe(const ChessDataPtr& piece, const ChessPosition& cell) const {
    return CanMoveTo(piece, cell) && !IsDanger(piece, cell);
}

ChessMoveReturn ChessDataMgr::CanRunNoCareSafe(const ChessDataPtr& piece) {
    if (!piece) return {};
    cpCanRun = GetNearbyOneStep(piece->pos);
    return CanRun(piece, piece->pos, cpCanRun);
}

bool ChessDataMgr::IsDanger(const ChessDataPtr& piece, const ChessPosition& cell) const {
    // An empty neighbour yields null, which CanEat answers with false. The scan may also meet the
    // piece itself on its old cell, which is harmless because a piece cannot eat its own side. The
    // occupant of the cell itself is not asked, since entering would capture it.
    for (const auto& near : GetNearbyOneStep(cell))
        if (CanEat(GetChessByPos(near), piece)) return true;
    return false;
}

bool ChessDataMgr::CanMoveToNoCareBeEat(const ChessDataPtr& piece, const ChessPosition& cell) const {
    ChessDataPtr there = GetChessByPos(cell);
    if (!there) return true;
    return piece && IsCanUse(there) && there->group != piece->group;
}

bool ChessDataMgr::IsCanUse(const ChessDataPtr& piece) const {
    return piece && !piece->isDead;
}

bool ChessDataMgr::CanMoveTo(const ChessDataPtr& piece, const ChessPosition& cell) const {
    ChessDataPtr there = GetChessByPos(cell);
    return !there || CanEat(piece, there);
}

void ChessDataMgr::MoveTo(const ChessDataPtr& piece, const ChessPosition& cell) {
    if (!piece) {
        engine::LogError("ChessDataMgr: MoveTo without a piece");
        return;
    }
    // Between a capturing move and Eat, two alive pieces share this cell, and GetChessByPos
    // returns whichever comes first in chessAlive.
    piece->pos = cell;
    OnMove.Invoke(piece);
}

void ChessDataMgr::Eat(const ChessDataPtr& eaterArg, const ChessDataPtr& victimArg) {
    // Copies: callers may pass entries of chessAlive, which the capture shrinks.
    const ChessDataPtr eater = eaterArg;
    const ChessDataPtr victim = victimArg;
    if (!eater || !victim) {
        engine::LogError("ChessDataMgr: Eat without an eater or a victim");
        return;
    }
    TakeOff(victim);
    const bool isSame = eater->num == victim->num;
    if (isSame) TakeOff(eater);

    // The eater's side can lose a piece only in an equal trade. If 5 takes 5 and both were the
    // last of their side, lost holds both sides; if only the victim's side is empty, it is listed
    // alone.
    std::vector<int> lost;
    if (isSame && !HasAlive(eater->group)) lost.push_back(eater->group);
    if (!HasAlive(victim->group) && (lost.empty() || lost.front() != victim->group)) lost.push_back(victim->group);

    if (!lost.empty()) {
        // OnEat comes before the result, so listeners learn of the capture first.
        OnEat.Invoke(eater, victim, isSame, true);
        OnChessAllBeDead.Invoke(lost);
    } else if (chessAlive.size() == 2) {
        // Neither side is empty here, so with two sides the two pieces left are one of each.
        WhenDown2Chess(eater, victim, isSame);
    } else {
        OnEat.Invoke(eater, victim, isSame, false);
    }
}

namespace {

// Whether a beats b by rank alone, face down or not: the rat beats the elephant, the elephant never the rat.
bool OutRanks(const ChessData& a, const ChessData& b) {
    constexpr int kRat = 1;
    constexpr int kElephant = 8;
    if (a.num == kRat && b.num == kElephant) return true;
    if (a.num == kElephant && b.num == kRat) return false;
    return a.num > b.num;
}

}  // namespace

void ChessDataMgr::WhenDown2Chess(const ChessDataPtr& eater, const ChessDataPtr& victim, bool isSame) {
    if (chessAlive.size() != 2) {
        engine::LogError(engine::Concat("ChessDataMgr: WhenDown2Chess with ", chessAlive.size(), " pieces alive"));
        OnEat.Invoke(eater, victim, isSame, false);
        return;
    }
    // After an equal trade neither survivor is the eater or the victim, so both are read from
    // chessAlive. isSame still describes the capture, not this comparison.
    const ChessData& a = *chessAlive[0];
    const ChessData& b = *chessAlive[1];
    std::vector<int> lost;
    if (a.num == b.num) {
        lost = {a.group, b.group};
    } else {
        // CanEat is not asked, because a derived rule may refuse face-down pieces. With a at 4 and
        // b at 6, OutRanks is false and the side of a loses; with a at 1 and b at 8 it is true and
        // the side of b loses.
        lost = {OutRanks(a, b) ? b.group : a.group};
    }
    OnEat.Invoke(eater, victim, isSame, true);
    OnChessAllBeDead.Invoke(lost);
}

bool ChessDataMgr::CanEat(const ChessDataPtr& a, const ChessDataPtr& b) const {
    return a && b && a->group != b->group && b->num < a->num;
}

// The pointer is taken by value because erase shifts the entries of chessAlive while comparing; a
// reference to one of those entries could change midway.
void ChessDataMgr::TakeOff(ChessDataPtr piece) {
    piece->isDead = true;
    std::erase(chessAlive, piece);
    if (std::find(chessDead.begin(), chessDead.end(), piece) == chessDead.end()) chessDead.push_back(piece);
}

bool ChessDataMgr::HasAlive(int group) const {
    return std::any_of(chessAlive.begin(), chessAlive.end(),
                       [group](const ChessDataPtr& c) { return c->group == group; });
}
