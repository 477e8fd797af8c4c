#pragma once
// A settings row with a sound-effects button and a vibration button, each flipping its switch (saved by
// its manager) and showing its off marker.

#include "engine/scene/Component.h"

class ZinButton;

class SettingElementOG : public engine::Component {
    ENGINE_COMPONENT(SettingElementOG)

public:
    engine::Ref<engine::GameObject> noSe;
    engine::Ref<engine::GameObject> noShock;
    engine::Ref<ZinButton> btnSe;
    engine::Ref<ZinButton> btnShock;

    void Awake() override;

private:
    void FreshSe();
    void FreshShock();
    bool bound_ = false;
};
