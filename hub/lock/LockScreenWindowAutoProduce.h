#pragma once
// The binding half of the child lock: its children by path.

#include "ui/window/AutoUnLoadOnDestroyWindow.h"

class Annulus;
class FingerHoldOnComponent;

class LockScreenWindowAutoProduce : public AutoUnLoadOnDestroyWindow {
    ENGINE_COMPONENT(LockScreenWindowAutoProduce)

public:
    // The progress ring.
    engine::Ref<Annulus> circle;
    // The area a finger holds.
    engine::Ref<FingerHoldOnComponent> lockCom;

protected:
    void DoInit() override;
};
