/*
 * Both methods set the flags before raising their event, so handlers see the new state.
 */
#include "games/board/sharp/ChessGame.h"

void ChessGame::Replay() {
    IsStop = false;
    IsOver = false;
    OnPlay.Invoke();
}

void ChessGame::Over(int player) {
    IsOver = true;
    OnOver.Invoke(player);
}
