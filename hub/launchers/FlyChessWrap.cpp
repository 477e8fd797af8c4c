/*
 * Opens the seat window with four preset seats and passes the seats it hands back to the board,
 * either at index 0 or through a map picker. The map list is read once, before the window opens,
 * and the start callback keeps its own copy.
 */
#include "hub/launchers/FlyChessWrap.h"

#include "engine/base/Log.h"
#include "hub/launchers/LauncherKit.h"
#include "hub/maps/OtherGameMapMgr.h"
#include "hub/slots/HubSlots.h"

// Three of the four seats start selected: the first is a person, the last two are computers with
// robotIdx 1 and 0.
ChessPlayerSets FlyChessWrap::DefaultSeats() {
    return {LauncherKit::Seat(true, false, 0, "head1_0"), LauncherKit::Seat(false, false, 0, "head1_1"),
            LauncherKit::Seat(true, true, 1, "head2_8"), LauncherKit::Seat(true, true, 0, "head2_0")};
}

void FlyChessWrap::Jump(int) {
    auto seats = DefaultSeats();
    const auto maps = OtherGameMapMgr::inst().GetMapDatas(kMapGroup);
    // Tested before Enter, so a launch without maps raises no game-window event.
    if (maps.empty()) {
        engine::LogError("没有地图配置");
        return;
    }
    const bool oneMap = maps.size() <= 1;
    LauncherKit::Enter(OtherGameType::FlyChess);
    LauncherKit::OpenSeatWindow(
        "LudoChess", seats, oneMap ? "Start" : "Select Map", 2, [maps](const ChessPlayerSets& chosen) {
            // The same test as oneMap on the same copy, so the button and the path agree: one map
            // gives "Start" and index 0, two give "Select Map" and the picker.
            if (maps.size() < 2) {
                HubSlots::LudoChessWindow::SetDataAndShow(chosen, 0);
                return;
            }
            HubSlots::ChessMapSelectWindow::SetDataAndShow(
                OtherGameMapMgr::inst().GetCurMap(OtherGameMapMgr::LUDO_MAP_KEY), maps,
                [chosen](int index) { HubSlots::LudoChessWindow::SetDataAndShow(chosen, index); });
        });
}
