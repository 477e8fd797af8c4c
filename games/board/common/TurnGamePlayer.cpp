/*
 * Builds participants from selected seats and stores a new side before raising its event, so a
 * handler that reads group() sees the new value.
 */
#include "games/board/common/TurnGamePlayer.h"

void TurnGamePlayer::SetGroup(int g) {
    group_ = g;
    OnSetGroup.Invoke(g);
}

TurnGamePlayerPtr TurnGamePlayer::FromSeat(const std::shared_ptr<ChessPlayerSet>& seat, int index) {
    if (!seat || !seat->isSelect) return nullptr;
    auto p = std::make_shared<TurnGamePlayer>();
    p->index = index;
    p->isComputer = seat->isRobot;
    p->SetGroup(index);
    p->extObj = seat;
    return p;
}
