#include "games/board/animalchess/DouShouQiAI.h"

#include <utility>

#include "core/utils/UtilsCollections.h"
#include "engine/base/Log.h"

void DouShouQiAI::SetGroup(int g) {
    group = g;
    otherGroup = g == 1 ? 0 : 1;
}

void DouShouQiAI::Excute() {
    std::shared_ptr<DouShouQiMgr> board = mgr.lock();
    if (!board) {
        engine::LogError("DouShouQiAI: no board to play on");
        return;
    }
    // The board's reusable lists: the rules below ask no other per-side query, so they stay as they are.
    const std::vector<ChessDataPtr>& mine = board->GetGroupChessesAliveNoHide(group);
    const std::vector<ChessDataPtr>& theirs = board->GetGroupChessesAliveNoHide(otherGroup);
    const std::vector<DouShouQiDataPtr>& hidden = board->GetUnOpenChesses();

    if (mine.empty()) {
        if (!hidden.empty()) {
            Flip(hidden);
        } else {
            engine::LogWarning("DouShouQiAI: no piece to play with");
        }
        return;
    }
    if (NeedRun(*board, mine).flag) return;
    DouShouQiBoolReturn capture = CanEatSafely(*board, mine);
    if (capture.flag) return;
    if (CheckCanEat(*board, mine, theirs).flag) return;
    if (!hidden.empty()) {
        Flip(hidden);
        return;
    }
    if (capture.backupCtrl) {
        Deliver(std::move(*capture.backupCtrl));
        return;
    }
    if (AnyMove(*board, mine).flag) return;
    OnDefeat.Invoke();
}

// A piece of mine that an opponent may take, and may not take back, runs to a safe cell, unless another of
// mine can take that attacker safely. The highest-ranked threatened piece is saved first.
DouShouQiBoolReturn DouShouQiAI::NeedRun(DouShouQiMgr& board, const std::vector<ChessDataPtr>& mine) {
    ChessDataPtr runner;
    ChessDataPtr attacker;
    ChessPosition escape;
    for (const auto& p : mine) {
        if (runner && p->num <= runner->num) continue;
        const std::vector<ChessPosition> around = board.GetNearbyOneStep(p->pos);
        for (const auto& cell : around) {
            ChessDataPtr a = board.GetChessByPos(cell);
            if (!board.CanEat(a, p) || board.CanEat(p, a)) continue;
            // The escape does not depend on the attacker, so the first one decides for this piece.
            ChessMoveReturn run = board.CanRun(p, a->pos, around);
            if (run.IsSafe()) {
                runner = p;
                attacker = a;
                escape = *run.movePos;
            }
            break;
        }
    }
    if (!runner) return {};
    for (const auto& cell : board.GetNearbyOneStep(attacker->pos)) {
        ChessDataPtr q = board.GetChessByPos(cell);
        if (q && q->group == group && board.CanEat(q, attacker) && board.CanMoveAndSafe(q, attacker->pos))
            return Deliver({q, attacker->pos, attacker, false});
    }
    return Deliver(MoveOf(board, runner, escape));
}

// A capture by a piece that has a safe cell around it; the highest-ranked such eater wins. The first capture
// without one is kept as the fallback for when nothing is face down any more.
DouShouQiBoolReturn DouShouQiAI::CanEatSafely(DouShouQiMgr& board, const std::vector<ChessDataPtr>& mine) {
    DouShouQiBoolReturn out;
    ChessDataPtr eater;
    ChessDataPtr victim;
    for (const auto& e : mine) {
        const std::vector<ChessPosition> around = board.GetNearbyOneStep(e->pos);
        for (const auto& cell : around) {
            ChessDataPtr v = board.GetChessByPos(cell);
            if (!board.CanEat(e, v)) continue;
            if (board.CanRun(e, v->pos, around).IsSafe()) {
                if (!eater || e->num > eater->num) {
                    eater = e;
                    victim = v;
                }
            } else if (!out.backupCtrl) {
                out.backupCtrl = DouShouQiCtrl{e, v->pos, v, false};
            }
            break;
        }
    }
    if (eater) out.flag = Deliver({eater, victim->pos, victim, false}).flag;
    return out;
}

// The highest-ranked opposing piece that one of mine may take, approached by the lowest-ranked such piece of
// mine that has a safe step towards it.
DouShouQiBoolReturn DouShouQiAI::CheckCanEat(DouShouQiMgr& board, const std::vector<ChessDataPtr>& mine,
                                             const std::vector<ChessDataPtr>& theirs) {
    ChessDataPtr target;
    DouShouQiCtrl move;
    for (const auto& e : mine) {
        for (const auto& v : theirs) {
            if (!board.CanEat(e, v) || (target && v->num <= target->num)) continue;
            ChessMoveReturn step = board.CanNear(e, v);
            if (!step.IsSafe()) continue;
            target = v;
            move = MoveOf(board, e, *step.movePos);
        }
    }
    if (!target) return {};
    return Deliver(std::move(move));
}

// The highest-ranked piece with a safe cell, else the highest-ranked one with any cell.
DouShouQiBoolReturn DouShouQiAI::AnyMove(DouShouQiMgr& board, const std::vector<ChessDataPtr>& mine) {
    ChessDataPtr safe;
    ChessPosition safeCell;
    ChessDataPtr risky;
    ChessPosition riskyCell;
    for (const auto& p : mine) {
        ChessMoveReturn r = board.CanRunNoCareSafe(p);
        if (r.IsSafe()) {
            if (!safe || p->num > safe->num) {
                safe = p;
                safeCell = *r.movePos;
            }
        } else if (r.IsDanger() && !safe && (!risky || p->num > risky->num)) {
            risky = p;
            riskyCell = *r.movePos;
        }
    }
    if (safe) return Deliver(MoveOf(board, safe, safeCell));
    if (risky) return Deliver(MoveOf(board, risky, riskyCell));
    return {};
}

void DouShouQiAI::Flip(const std::vector<DouShouQiDataPtr>& hidden) {
    std::vector<int> order = UtilsCollections::GetSortIntArray(static_cast<int>(hidden.size()));
    UtilsCollections::getRandomFromArray(order);
    const DouShouQiDataPtr& piece = hidden[static_cast<std::size_t>(order.front())];
    Deliver({piece, piece->pos, nullptr, true});
}

DouShouQiCtrl DouShouQiAI::MoveOf(const DouShouQiMgr& board, const ChessDataPtr& piece,
                                  const ChessPosition& cell) const {
    ChessDataPtr there = board.GetChessByPos(cell);
    if (there && (there->group == piece->group || DouShouQiMgr::IsHide(there))) there = nullptr;
    return {piece, cell, there, false};
}

DouShouQiBoolReturn DouShouQiAI::Deliver(DouShouQiCtrl ctrl) {
    ctrl_ = std::move(ctrl);
    OnGetNextCtrl.Invoke(ctrl_);
    return {true, std::nullopt};
}
