#pragma once
// The vibration on/off button: a click flips ShakeManager's switch, which saves it; the marker noShake shows
// while vibration is off, refreshed when enabled and every checkTime seconds.

#include "engine/scene/Component.h"

class ZinClickComponentOG;

class ShockBtnOG : public engine::Component {
    ENGINE_COMPONENT(ShockBtnOG)

public:
    engine::Ref<engine::GameObject> noShake;
    engine::Ref<ZinClickComponentOG> btnShake;
    float checkTime = 2.0f;
    float curTime = 0.0f;

    void ResetToSystemState();

    void Awake() override;
    void OnEnable() override { ResetToSystemState(); }
    void Update() override;

private:
    bool bound_ = false;
};
