#pragma once
// The hub's count-up and countdown timer (see CountUpTimer); the sudoku window counts its playing time and
// the party game refreshes its clock with one.

#include "core/timers/CountUpTimer.h"

class CutDown2OG : public CountUpTimer<CutDown2OG> {
    ENGINE_COMPONENT(CutDown2OG)
};
