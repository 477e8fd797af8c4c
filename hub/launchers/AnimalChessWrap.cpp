/*
 * Offers two default seats in the seat window and, from the seats it hands back, works out whether
 * a computer takes part before opening the game.
 */
#include "hub/launchers/AnimalChessWrap.h"

#include <algorithm>

#include "hub/launchers/LauncherKit.h"
#include "hub/slots/HubSlots.h"

ChessPlayerSets AnimalChessWrap::DefaultSeats() {
    return {LauncherKit::Seat(true, false, 0, "head1_0", true, true),
            LauncherKit::Seat(true, true, 1, "head2_8", false, true)};
}

void AnimalChessWrap::Jump(int) {
    LauncherKit::Enter(OtherGameType::AnimalChess);
    LauncherKit::OpenSeatWindow("AnimalChess", DefaultSeats(), "Start", 1, [](const ChessPlayerSets& seats) {
        // A null seat is passed over and does not count as a robot, so a list without usable seats
        // also gives true.
        const bool noRobot =
            std::none_of(seats.begin(), seats.end(), [](const auto& seat) { return seat && seat->isRobot; });
        HubSlots::AnimalChessWindow::SetDataAndShow(seats, noRobot, HubSlots::DouShouQiMgr::gameType_world());
    });
}
