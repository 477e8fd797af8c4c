/*
 * Drives one of two SoundManager switches, chosen by IsBgm, and shows its state in a marker. The
 * button keeps no copy of the switch: clicks, enabling and the timer in Update all end in
 * ResetToSystemState, which asks the manager again.
 */
#include "ui/widgets/SeBtnOG.h"

#include "core/audio/SoundManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "ui/input/ZinClickComponentOG.h"

namespace {
const bool kRegistered = engine::RegisterComponent<SeBtnOG>([](engine::TypeBuilder<SeBtnOG>& type) {
    type.Field("IsBgm", &SeBtnOG::IsBgm);
    type.Field("noSe", &SeBtnOG::noSe);
    type.Field("btnSe", &SeBtnOG::btnSe);
    type.Field("checkTime", &SeBtnOG::checkTime);
});
}  // namespace

bool SeBtnOG::IsOpen() const {
    SoundManager* sound = SoundManager::inst();
    // Without a manager the switch counts as on, which hides the marker.
    if (!sound) return true;
    return IsBgm ? sound->IsOpenBGM() : sound->IsOpenSe();
}

void SeBtnOG::Awake() {
    if (bound_) return;
    if (ZinClickComponentOG* click = btnSe.Get()) {
        // Set only once a handler is added, so an Awake that finds no button leaves binding to a
        // later one, and a repeated Awake cannot make a click flip twice.
        bound_ = true;
        click->OnClick.Add(this, [this](engine::GameObject*) {
            if (SoundManager* sound = SoundManager::inst()) {
                if (IsBgm) {
                    sound->SetIsOpenBGM(!sound->IsOpenBGM());
                } else {
                    sound->SetIsOpenSe(!sound->IsOpenSe());
                }
            }
            ResetToSystemState();
        });
    }
}

void SeBtnOG::ResetToSystemState() {
    if (engine::GameObject* marker = noSe.Get()) marker->SetActive(!IsOpen());
}

void SeBtnOG::Update() {
    curTime += engine::Time::deltaTime();
    if (curTime > checkTime) {
        curTime = 0.0f;
        ResetToSystemState();
    }
}
