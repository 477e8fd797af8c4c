/*
 * Raises the game-window event, then opens the letter picker for LearnUnit with an empty second
 * argument.
 */
#include "hub/launchers/LearnUnitWrap.h"

#include "hub/launchers/LauncherKit.h"
#include "hub/slots/HubSlots.h"

void LearnUnitWrap::Jump(int) {
    LauncherKit::Enter(OtherGameType::LearnUnit);
    HubSlots::AlphabetSelectWindow::SetDataAndShow(OtherGameType::LearnUnit, {});
}
