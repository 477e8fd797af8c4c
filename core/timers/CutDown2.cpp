/*
 * Registers CutDown2 under GameElement and tracks the newest instance: each construction
 * overwrites the shared reference, and inst() does not fall back to an older timer.
 */
#include "core/timers/CutDown2.h"

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<CutDown2, GameElement>();

engine::Ref<CutDown2>& Latest() {
    static engine::Ref<CutDown2> latest;
    return latest;
}
}  // namespace

CutDown2::CutDown2() { Latest() = this; }

CutDown2* CutDown2::inst() { return Latest().Get(); }

float CutDown2::StepAmount() const { return engine::Time::deltaTime(); }
