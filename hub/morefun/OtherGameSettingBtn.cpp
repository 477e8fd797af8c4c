/*
 * Gives a click component a handler that shows the settings window. The component is the one set
 * in the scene or, failing that, the one on the button's own object; with neither, nothing is
 * wired.
 */
#include "hub/morefun/OtherGameSettingBtn.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "hub/settings/SettingWindow.h"
#include "ui/input/ZinClickComponentOG.h"

namespace {
const bool kRegistered = engine::RegisterComponent<OtherGameSettingBtn>(
    [](engine::TypeBuilder<OtherGameSettingBtn>& type) { type.Field("btn", &OtherGameSettingBtn::btn); });
}  // namespace

void OtherGameSettingBtn::Awake() {
    if (!btn) btn = GetComponent<ZinClickComponentOG>();
    if (ZinClickComponentOG* click = btn.Get()) {
        click->OnClick = [](engine::GameObject*) { SettingWindow::inst()->Show(); };
    }
}
