/*
 * Runs an action at once or hands it to the parental gate, by the remote switch at the moment of
 * the call.
 */
#include "services/gate/ParentGate.h"

#include "core/web/NetParamsExtends.h"
#include "engine/base/Log.h"
#include "services/gate/ParentCenterEnterWindow.h"

bool ParentGate::IsOn() {
    return NetParamsExtends::inst().data.isParentCtrl == 1;
}

void ParentGate::Guard(std::function<void()> action) {
    // Calling an empty function would throw, and a gate with nothing behind it would ask for no
    // reason.
    if (!action) return;
    if (!IsOn()) {
        action();
        return;
    }
    ParentCenterEnterWindow* gate = ParentCenterEnterWindow::inst();
    if (!gate) {
        engine::LogError("ParentGate: no parental gate, the action is dropped");
        return;
    }
    gate->SetDataAndShow(ParentCenterEnterWindow::DoAction, false, std::move(action));
}
