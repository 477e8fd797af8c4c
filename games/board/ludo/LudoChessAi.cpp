/*
 * Acts on the participant's current turn phase: it schedules a roll, hands on the stored
 * candidates after a wait, or fails when the participant is gone or has finished. Other phases do
 * nothing.
 */
#include "games/board/ludo/LudoChessAi.h"

#include <algorithm>
#include <memory>

#include "games/board/common/TurnGamePlayer.h"
#include "games/board/ludo/LudoChessMgr.h"

void LudoChessAi::Excute() {
    std::shared_ptr<TurnGamePlayer> p = player.lock();
    if (!p) {
        Fail();
        return;
    }
    using State = LudoChessMgr::PlayerState;
    if (p->state == LudoChessMgr::StateOf(State::Chromophore)) {
        RollLater();
    } else if (p->state == LudoChessMgr::StateOf(State::Complected)) {
        Fail();
    } else if (p->state == LudoChessMgr::StateOf(State::SelectChess)) {
        // The candidate list is copied when the wait begins, but the hook is looked up when it
        // ends, so a hook dropped meanwhile is not called.
        RunLater(kWaitSeconds, [this, candidates = chessDatas] {
            if (ExcuteSelectChess) ExcuteSelectChess(candidates);
        });
    }
}

ChessDataPtr LudoChessAi::ChooseChess(const LudoChessMgr& mgr, std::vector<ChessDataPtr> candidates, int face) {
    std::erase(candidates, nullptr);
    if (candidates.empty()) return nullptr;
    // The stable sort keeps the incoming order among pieces at equal positions.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const ChessDataPtr& a, const ChessDataPtr& b) { return a->pos.y > b->pos.y; });
    // Base pieces are left out because they move 1 step, not face steps.
    for (const auto& c : candidates)
        if (!LudoChessMgr::IsInCoreBuilder(c->pos.y) && mgr.IsFinishPoint(c->group, c->pos.y + face)) return c;
    if (mgr.IsContinueDice(face - 1)) {
        for (const auto& c : candidates)
            if (LudoChessMgr::IsInCoreBuilder(c->pos.y)) return c;
    }
    return candidates.front();
}
