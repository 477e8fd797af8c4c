/*
 * Raises the game-window event, then opens the letter picker for WriteUnit with an empty second
 * argument.
 */
#include "hub/launchers/WriteUnitWrap.h"

#include "hub/launchers/LauncherKit.h"
#include "hub/slots/HubSlots.h"

void WriteUnitWrap::Jump(int) {
    LauncherKit::Enter(OtherGameType::WriteUnit);
    HubSlots::AlphabetSelectWindow::SetDataAndShow(OtherGameType::WriteUnit, {});
}
