/*
 * Ignores the level passed in and enters through LauncherKit before opening the window.
 */
#include "hub/launchers/DragLineWrap.h"

#include "hub/launchers/LauncherKit.h"
#include "hub/slots/HubSlots.h"

void DragLineWrap::Jump(int) {
    LauncherKit::Enter(OtherGameType::DragLine);
    HubSlots::DragLineWindow::SetDataAndShow(1);
}
