/*
 * Raises the game-window event, then passes the launch level unchanged to the window.
 */
#include "hub/launchers/LinkLineWrap.h"

#include "hub/launchers/LauncherKit.h"
#include "hub/slots/HubSlots.h"

void LinkLineWrap::Jump(int lvl) {
    LauncherKit::Enter(OtherGameType::LinkLine);
    HubSlots::LinkNumberWindow::SetDataAndShow(lvl);
}
