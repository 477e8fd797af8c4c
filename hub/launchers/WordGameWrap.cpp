/*
 * Raises the game-window event for WordGame and ignores the level.
 */
#include "hub/launchers/WordGameWrap.h"

#include "hub/launchers/LauncherKit.h"

void WordGameWrap::Jump(int) {
    LauncherKit::Enter(OtherGameType::WordGame);
}
