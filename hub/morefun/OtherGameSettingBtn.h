#pragma once
// The hub's settings button: a click shows the settings window.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class ZinClickComponentOG;

class OtherGameSettingBtn : public engine::Component {
    ENGINE_COMPONENT(OtherGameSettingBtn)

public:
    // The click (its own object's when unset).
    engine::Ref<ZinClickComponentOG> btn;

    void Awake() override;
};
