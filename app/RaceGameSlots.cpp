/*
 * Lets the hub start the three race and line games with a set of seats, through slots filled while
 * statics initialise. Ludo and snakes also take a roadId, passed on unchecked; the third game
 * needs just the seats.
 */
#include "app/RaceGameSlots.h"

#include "games/board/ludo/LudoChessWindow.h"
#include "games/board/sharp/SharpChessWindow.h"
#include "games/board/snake/SnakeChessWindow.h"
#include "hub/slots/HubSlots.h"

namespace {
const bool kFilled = (RaceGameSlots::Fill(), true);
}  // namespace

void RaceGameSlots::Fill() {
    HubSlots::LudoChessWindow::SetDataAndShow.Fill([](const ChessPlayerSets& seats, int roadId) {
        LudoChessWindow::inst()->SetDataAndShow(seats, roadId);
    });
    HubSlots::SnakeChessWindow::SetDataAndShow.Fill([](const ChessPlayerSets& seats, int roadId) {
        SnakeChessWindow::inst()->SetDataAndShow(seats, roadId);
    });
    HubSlots::SharpChessWindow::SetDataAndShow.Fill(
        [](const ChessPlayerSets& seats) { SharpChessWindow::inst()->SetDataAndShow(seats); });
}
