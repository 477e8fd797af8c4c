/*
 * Finds the ring and the hold area among the window's children by name; a subclass calls this
 * DoInit before it uses either reference.
 */
#include "hub/lock/LockScreenWindowAutoProduce.h"

#include "engine/scene/ComponentRegistry.h"
#include "hub/windows/ChildBinder.h"
#include "ui/input/FingerHoldOnComponent.h"
#include "ui/widgets/Annulus.h"

namespace {
const bool kRegistered = engine::RegisterComponent<LockScreenWindowAutoProduce, AutoUnLoadOnDestroyWindow>();
}  // namespace

void LockScreenWindowAutoProduce::DoInit() {
    circle = ChildBinder::Get<Annulus>(this, "circle");
    lockCom = ChildBinder::Get<FingerHoldOnComponent>(this, "lockCom");
}
