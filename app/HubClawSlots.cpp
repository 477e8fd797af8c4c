/*
 * Lets the hub open the claw-machine window and set the head window's static unlock callback,
 * where a later callback replaces the earlier one. With no window instance, the opening call does
 * nothing.
 */
#include "app/HubClawSlots.h"

#include "games/clawmachine/heads/DollHeadSelectWindow.h"
#include "games/clawmachine/windows/CatchDollWindow.h"
#include "hub/slots/HubSlots.h"

namespace {

const bool kFilled = (HubClawSlots::Fill(), true);

}  // namespace

void HubClawSlots::Fill() {
    HubSlots::CatchDollWindow::SetDataAndShow.Fill([](int mechineId) {
        if (CatchDollWindow* window = CatchDollWindow::inst()) window->SetDataAndShow(mechineId);
    });
    HubSlots::DollHeadSelectWindow::OnNeedUnlockSkin.Fill(
        [](HubSlots::NeedUnlockSkin onNeedUnlock) { DollHeadSelectWindow::OnNeedUnlockSkin = std::move(onNeedUnlock); });
}
