/*
 * Opens the math host panel for the hub, casting the game, mode and difficulty numbers to enums
 * without a range check. With no panel instance, nothing happens.
 */
#include "app/HubMathSlots.h"

#include "games/math/host/OtherGamePanel.h"
#include "hub/slots/HubSlots.h"

namespace {

const bool kFilled = (HubMathSlots::Fill(), true);

}  // namespace

void HubMathSlots::Fill() {
    HubSlots::OtherGamePanel::SetDataAndShow.Fill([](int game, int mode, int hard, bool banner) {
        if (OtherGamePanel* panel = OtherGamePanel::inst())
            panel->SetDataAndShow(static_cast<OperationGameType>(game), static_cast<CalGameModeType>(mode),
                                  static_cast<CalGameHardType>(hard), banner);
    });
}
