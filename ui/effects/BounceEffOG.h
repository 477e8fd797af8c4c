#pragma once
// The hub's copy of BounceEff; with isAutoPlayOnEnable it plays each time it is enabled.

#include "ui/effects/BounceEff.h"

class BounceEffOG : public BounceEff {
    ENGINE_COMPONENT(BounceEffOG)

public:
    bool isAutoPlayOnEnable = false;

    void OnEnable() override;
};
