/*
 * Registers CutDown2OG under GameElement; the timing itself comes from CountUpTimer.
 */
#include "core/timers/CutDown2OG.h"

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<CutDown2OG, GameElement>();
}  // namespace
