/*
 * Shows the button only if the server settings ask for it, and decides what a tap does. The
 * setting is read once, in Awake.
 */
#include "services/house/MoreGameBtn.h"

#include "core/web/NetParamsExtends.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "services/gate/ParentGate.h"
#include "services/house/MoreGameWindow.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/window/Window.h"

namespace {
const bool kRegistered = engine::RegisterComponent<MoreGameBtn>(
    [](engine::TypeBuilder<MoreGameBtn>& type) { type.Field("btn", &MoreGameBtn::btn); });
}  // namespace

void MoreGameBtn::Awake() {
    Window::SetActive(btn.Get(), NetParamsExtends::inst().data.isShowSelfAd == 1);
    Window::SetOnClick(btn.Get(), [this] { Click(); });
}

void MoreGameBtn::Click() {
    // DoClickBtn runs on every tap, before the choice below. OnCustomClickBtn, when set, replaces
    // the default of opening the window behind the parental gate.
    if (DoClickBtn) DoClickBtn();
    if (OnCustomClickBtn) {
        OnCustomClickBtn();
        return;
    }
    ParentGate::Guard([] {
        if (MoreGameWindow* window = MoreGameWindow::inst()) window->Show();
    });
}
