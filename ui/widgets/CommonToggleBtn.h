#pragma once
// An on/off switch kept in the preferences store as an integer under saveKey (1 = on; a key never written
// reads defaultValuie). A click flips the value as read and stores it; the marker `no` shows while the
// switch is off. The marker is refreshed when enabled and, with checkTime above 0, every checkTime seconds.

#include <functional>
#include <string>

#include "engine/scene/Component.h"

class ZinClickComponentOG;

class CommonToggleBtn : public engine::Component {
    ENGINE_COMPONENT(CommonToggleBtn)

public:
    // After each write, with the new value.
    std::function<void(bool)> OnToggleChange;
    // Seconds between marker refreshes; 0 turns them off.
    float checkTime = 0.0f;
    bool defaultValuie = false;
    std::string saveKey;
    // The off marker.
    engine::Ref<engine::GameObject> no;
    engine::Ref<ZinClickComponentOG> btn;
    float curTime = 0.0f;

    bool isOn() const;
    // Stores 1 or 0 under saveKey, then OnToggleChange.
    void SetIsOn(bool value);
    void freshState();
    void ResetToSystemState() { freshState(); }

    void Awake() override;
    void OnEnable() override { freshState(); }
    void Update() override;

private:
    void OnClick();
    bool bound_ = false;
};
