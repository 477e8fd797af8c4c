/*
 * Flips a saved on/off value on a click and mirrors it in a marker object. The value is not
 * cached: isOn reads the store at each call, so the marker picks up changes made elsewhere at its
 * next refresh. OnClick writes first and then redraws from what the store returns.
 */
#include "ui/widgets/CommonToggleBtn.h"

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "ui/input/ZinClickComponentOG.h"

namespace {
const bool kRegistered = engine::RegisterComponent<CommonToggleBtn>([](engine::TypeBuilder<CommonToggleBtn>& type) {
    type.Field("checkTime", &CommonToggleBtn::checkTime);
    type.Field("defaultValuie", &CommonToggleBtn::defaultValuie);
    type.Field("saveKey", &CommonToggleBtn::saveKey);
    type.Field("no", &CommonToggleBtn::no);
    type.Field("btn", &CommonToggleBtn::btn);
});
}  // namespace

bool CommonToggleBtn::isOn() const {
    if (saveKey.empty()) return defaultValuie;
    return engine::Prefs::GetInt(saveKey, defaultValuie ? 1 : 0) == 1;
}

void CommonToggleBtn::SetIsOn(bool value) {
    if (saveKey.empty()) {
        engine::LogError("CommonToggleBtn: no saveKey");
    } else {
        engine::Prefs::SetInt(saveKey, value ? 1 : 0);
    }
    if (OnToggleChange) OnToggleChange(value);
}

void CommonToggleBtn::Awake() {
    // A repeated Awake must not add a second handler, since two would flip the value twice per
    // click. bound_ stays false while btn is unset, so a later Awake can still bind.
    if (bound_) return;
    if (ZinClickComponentOG* click = btn.Get()) {
        bound_ = true;
        click->OnClick.Add(this, [this](engine::GameObject*) { OnClick(); });
    }
}

void CommonToggleBtn::OnClick() {
    SetIsOn(!isOn());
    freshState();
}

void CommonToggleBtn::freshState() {
    if (engine::GameObject* marker = no.Get()) marker->SetActive(!isOn());
}

void CommonToggleBtn::Update() {
    if (checkTime == 0.0f) return;
    curTime += engine::Time::deltaTime();
    if (curTime > checkTime) {
        curTime = 0.0f;
        freshState();
    }
}
