#pragma once
// The sound (or, with IsBgm, music) on/off button of the top bars: a click flips the switch of SoundManager,
// which saves it; the marker noSe shows while the switch is off, refreshed when enabled and every checkTime
// seconds (another screen may have flipped it).

#include "engine/scene/Component.h"

class ZinClickComponentOG;

class SeBtnOG : public engine::Component {
    ENGINE_COMPONENT(SeBtnOG)

public:
    bool IsBgm = false;
    engine::Ref<engine::GameObject> noSe;
    engine::Ref<ZinClickComponentOG> btnSe;
    float checkTime = 2.0f;
    float curTime = 0.0f;

    void ResetToSystemState();

    void Awake() override;
    void OnEnable() override { ResetToSystemState(); }
    void Update() override;

private:
    bool IsOpen() const;
    bool bound_ = false;
};
