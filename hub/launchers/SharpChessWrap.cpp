/*
 * Opens the seat window with a person and a computer preset, then gives the seats to the board
 * with no map step between.
 */
#include "hub/launchers/SharpChessWrap.h"

#include "hub/launchers/LauncherKit.h"
#include "hub/slots/HubSlots.h"

ChessPlayerSets SharpChessWrap::DefaultSeats() {
    // Both seats set mustSelect; only the person's seat also sets canNotSetRobot.
    return {LauncherKit::Seat(true, false, 0, "head1_0", true, true),
            LauncherKit::Seat(true, true, 1, "head2_8", false, true)};
}

void SharpChessWrap::Jump(int) {
    LauncherKit::Enter(OtherGameType::SharpChess);
    LauncherKit::OpenSeatWindow("SharpChess", DefaultSeats(), "Start", 1, [](const ChessPlayerSets& seats) {
        HubSlots::SharpChessWindow::SetDataAndShow(seats);
    });
}
