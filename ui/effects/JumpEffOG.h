#pragma once
// The hub's copy of JumpEff, under its own layout name.

#include "ui/effects/JumpEff.h"

class JumpEffOG : public JumpEff {
    ENGINE_COMPONENT(JumpEffOG)
};
