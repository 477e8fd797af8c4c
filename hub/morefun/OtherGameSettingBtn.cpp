#include "hub/morefun/OtherGameSettingBtn.h"

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "ui/input/ZinClickComponentOG.h"

namespace {
const bool kRegistered = engine::RegisterComponent<OtherGameSettingBtn>(
    [](engine::TypeBuilder<OtherGameSettingBtn>& type) { type.Field("btn", &OtherGameSettingBtn::btn); });
}  // namespace

void OtherGameSettingBtn::Awake() {
    if (!btn) btn = GetComponent<ZinClickComponentOG>();
    if (ZinClickComponentOG* click = btn.Get()) {
        click->OnClick = [](engine::GameObject*) {
            // FIXME: opens the settings window once it is built.
            engine::LogWarning("OtherGameSettingBtn: no settings window yet");
        };
    }
}
