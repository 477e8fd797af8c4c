#include "ui/input/ZinButton.h"

#include "core/audio/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/AssetProperty.h"
#include "engine/scene/ComponentRegistry.h"

namespace {

const bool kRegistered = engine::RegisterComponent<ZinButton, engine::Button>([](auto& type) {
    type.Field("hasClickSe", &ZinButton::hasClickSe);
    type.Field("ac", &ZinButton::ac);
    type.Field("seType", &ZinButton::seType);
});

}  // namespace

void ZinButton::Awake() {
    engine::Button::Awake();
    onClick.Add(this, &ZinButton::OnButtonClick);
}

void ZinButton::OnButtonClick() {
    if (hasClickSe) {
        if (SoundManager* sound = SoundManager::inst()) {
            if (ac) {
                sound->PlaySe(ac, false);
            } else {
                sound->PlaySe(seType, false);
            }
        }
    }
    OnClick.Invoke(gameObject());
}
