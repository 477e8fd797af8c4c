#pragma once
// The hub's copy of MoveToTargetEff, under its own layout name.

#include "ui/effects/MoveToTargetEff.h"

class MoveToTargetEffOG : public MoveToTargetEff {
    ENGINE_COMPONENT(MoveToTargetEffOG)
};
