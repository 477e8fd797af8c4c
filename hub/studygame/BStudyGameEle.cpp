/*
 * Passes engine ticks on to the hooks; isStop is read on each tick, so clearing it resumes them.
 */
#include "hub/studygame/BStudyGameEle.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace {
const bool kRegistered = engine::RegisterComponent<BStudyGameEle>();
}  // namespace

void BStudyGameEle::Update() {
    if (!isStop) DoUpdate(engine::Time::deltaTime());
}

void BStudyGameEle::FixedUpdate() {
    if (!isStop) DoFixedUpdate(engine::Time::fixedDeltaTime());
}
