#pragma once
// A toolkit button that plays a click sound (its own clip, else the effect type) and then raises OnClick
// with its object.

#include <memory>

#include "core/audio/SoundClassify.h"
#include "engine/base/Event.h"
#include "engine/gui/Button.h"

namespace engine {
class AudioClip;
}

class ZinButton : public engine::Button {
    ENGINE_COMPONENT(ZinButton)

public:
    bool hasClickSe = true;
    std::shared_ptr<engine::AudioClip> ac;
    SoundClassify::SeType seType = SoundClassify::Click1;
    engine::Event<engine::GameObject*> OnClick;

    void Awake() override;

private:
    void OnButtonClick();
};
