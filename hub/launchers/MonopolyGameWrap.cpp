/*
 * Raises the game-window event for MonopolyGame and ignores the level.
 */
#include "hub/launchers/MonopolyGameWrap.h"

#include "hub/launchers/LauncherKit.h"

void MonopolyGameWrap::Jump(int) {
    LauncherKit::Enter(OtherGameType::MonopolyGame);
}
