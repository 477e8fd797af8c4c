#pragma once
// The vibration switch (saved under the product name followed by "_IsOpenShake"; absent reads on, anything
// but 1 off) and the device's short vibration.

#include "core/entry/SingerObject.h"

class ShakeManager : public SingerObject<ShakeManager> {
public:
    void Init();
    bool IsOpenShake() const { return isOpenShake_; }
    void SetIsOpenShake(bool value);
    // One vibration while the switch is on.
    void Shake();

private:
    bool isOpenShake_ = true;
};
