/*
 * Opens the parental gate for the hub, with kind cast to the gate's DoThingType. If there is no
 * gate instance, the call returns without running action.
 */
#include "app/HubGateSlots.h"

#include "hub/slots/HubSlots.h"
#include "services/gate/ParentCenterEnterWindow.h"

namespace {

const bool kFilled = (HubGateSlots::Fill(), true);

}  // namespace

void HubGateSlots::Fill() {
    HubSlots::ParentCenterEnterWindow::SetDataAndShow.Fill([](int kind, bool playHelpSe, std::function<void()> action) {
        if (ParentCenterEnterWindow* gate = ParentCenterEnterWindow::inst())
            gate->SetDataAndShow(static_cast<ParentCenterEnterWindow::DoThingType>(kind), playHelpSe, std::move(action));
    });
}
