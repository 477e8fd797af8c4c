#pragma once
// The framework's twin of CutDown2OG; it adds the frame delta read in the fixed step (which the engine
// reports as the step length) and remembers the most recently created instance.

#include "core/timers/CountUpTimer.h"

class CutDown2 : public CountUpTimer<CutDown2> {
    ENGINE_COMPONENT(CutDown2)

public:
    CutDown2();
    // The most recently created CutDown2, or none; creates nothing.
    static CutDown2* inst();

protected:
    float StepAmount() const override;
};
