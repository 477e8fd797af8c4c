/*
 * Flips the shared vibration switch on a click and shows its state in a marker. The switch lives
 * in ShakeManager, so several such buttons agree once each has refreshed.
 */
#include "ui/widgets/ShockBtnOG.h"

#include "core/audio/ShakeManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "ui/input/ZinClickComponentOG.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ShockBtnOG>([](engine::TypeBuilder<ShockBtnOG>& type) {
    type.Field("noShake", &ShockBtnOG::noShake);
    type.Field("btnShake", &ShockBtnOG::btnShake);
    type.Field("checkTime", &ShockBtnOG::checkTime);
});
}  // namespace

void ShockBtnOG::Awake() {
    // Keeps a repeated Awake from adding a second handler, which would undo the first one's flip.
    if (bound_) return;
    if (ZinClickComponentOG* click = btnShake.Get()) {
        bound_ = true;
        click->OnClick.Add(this, [this](engine::GameObject*) {
            ShakeManager& shake = ShakeManager::inst();
            shake.SetIsOpenShake(!shake.IsOpenShake());
            ResetToSystemState();
        });
    }
}

void ShockBtnOG::ResetToSystemState() {
    if (engine::GameObject* marker = noShake.Get()) marker->SetActive(!ShakeManager::inst().IsOpenShake());
}

void ShockBtnOG::Update() {
    curTime += engine::Time::deltaTime();
    // The timer restarts from 0 and drops any overshoot, so refreshes come slightly more than
    // checkTime apart.
    if (curTime > checkTime) {
        curTime = 0.0f;
        ResetToSystemState();
    }
}
