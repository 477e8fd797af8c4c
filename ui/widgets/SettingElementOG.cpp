/*
 * Connects two buttons to the sound-effects and vibration switches and redraws a marker after each
 * flip. Nothing here polls: a switch changed elsewhere shows up at the next click on its button or
 * the next Awake.
 */
#include "ui/widgets/SettingElementOG.h"

#include "core/audio/ShakeManager.h"
#include "core/audio/SoundManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/input/ZinButton.h"

namespace {
const bool kRegistered = engine::RegisterComponent<SettingElementOG>([](engine::TypeBuilder<SettingElementOG>& type) {
    type.Field("noSe", &SettingElementOG::noSe);
    type.Field("noShock", &SettingElementOG::noShock);
    type.Field("btnSe", &SettingElementOG::btnSe);
    type.Field("btnShock", &SettingElementOG::btnShock);
});
}  // namespace

void SettingElementOG::Awake() {
    if (!bound_) {
        // Set whether or not the buttons are found, so btnSe and btnShock must be in place before
        // the first Awake.
        bound_ = true;
        if (ZinButton* b = btnSe.Get()) {
            b->OnClick.Add(this, [this](engine::GameObject*) {
                if (SoundManager* sound = SoundManager::inst()) sound->SetIsOpenSe(!sound->IsOpenSe());
                FreshSe();
            });
        }
        if (ZinButton* b = btnShock.Get()) {
            b->OnClick.Add(this, [this](engine::GameObject*) {
                ShakeManager& shake = ShakeManager::inst();
                shake.SetIsOpenShake(!shake.IsOpenShake());
                FreshShock();
            });
        }
    }
    // Outside the guard, so a repeated Awake still refreshes both markers without adding handlers.
    FreshSe();
    FreshShock();
}

void SettingElementOG::FreshSe() {
    SoundManager* sound = SoundManager::inst();
    // Without a SoundManager the marker is hidden, as if sound were on.
    if (engine::GameObject* marker = noSe.Get()) marker->SetActive(sound && !sound->IsOpenSe());
}

void SettingElementOG::FreshShock() {
    if (engine::GameObject* marker = noShock.Get()) marker->SetActive(!ShakeManager::inst().IsOpenShake());
}
