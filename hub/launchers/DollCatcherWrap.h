#pragma once
// The claw machine: its opener component, made on the first launch and kept.

#include "engine/scene/Ref.h"
#include "hub/launchers/DollCatcherCtrl.h"

class DollCatcherWrap {
public:
    static inline engine::Ref<DollCatcherCtrl> dollCtrl;

    static void Jump(int lvl);
};
