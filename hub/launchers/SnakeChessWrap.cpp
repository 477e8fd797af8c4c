/*
 * Chains seat window, map window and board through callbacks, each of which passes the chosen
 * seats on.
 */
#include "hub/launchers/SnakeChessWrap.h"

#include "hub/launchers/LauncherKit.h"
#include "hub/maps/OtherGameMapMgr.h"
#include "hub/slots/HubSlots.h"

// Two of the four seats start selected: a person and a computer with robotIdx 1.
ChessPlayerSets SnakeChessWrap::DefaultSeats() {
    return {LauncherKit::Seat(true, false, 0, "head1_0"), LauncherKit::Seat(false, false, 0, "head1_1"),
            LauncherKit::Seat(true, true, 1, "head2_8"), LauncherKit::Seat(false, true, 0, "head2_0")};
}

void SnakeChessWrap::Jump(int) {
    LauncherKit::Enter(OtherGameType::SnakeChess);
    LauncherKit::OpenSeatWindow("SnakeChess", DefaultSeats(), "Select Map", 1, [](const ChessPlayerSets& chosen) {
        auto& maps = OtherGameMapMgr::inst();
        // The maps are read once the seats are confirmed, not at launch. The inner callback copies
        // the seats, because chosen is only a reference.
        HubSlots::ChessMapSelectWindow::SetDataAndShow(
            maps.GetCurMap(OtherGameMapMgr::SNAKE_MAP_KEY), maps.GetMapDatas(kMapGroup),
            [chosen](int index) { HubSlots::SnakeChessWindow::SetDataAndShow(chosen, index); });
    });
}
