/*
 * Connects a component to its object and, through that, to the scene, which handles enabled
 * changes and runs routines. A component may have no object or scene yet, so the calls here check
 * for both before using them.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string kEmpty;
    return gameObject_ ? gameObject_->name() : kEmpty;
}

void Component::SetName(std::string name) {
    if (gameObject_) gameObject_->SetName(std::move(name));
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || destroyed()) return;
    // Set before the scene is told, so isActiveAndEnabled already gives the new state during
    // EnabledChanged.
    enabled_ = enabled;
    if (gameObject_ && gameObject_->scene()) gameObject_->scene()->EnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed() && gameObject_ && gameObject_->activeInHierarchy();
}

bool Component::CanStartRoutine() const {
    // The enabled flag is not tested, so a disabled component on an active object can still start
    // routines.
    if (gameObject_ && gameObject_->scene() && gameObject_->activeInHierarchy() && !destroyed()) return true;
    LogError(Concat("Routine: cannot start on inactive host \"", name(), "\" (", ClassName(), ")"));
    return false;
}

// Checks nothing itself; callers must first make sure there is an object with a scene.
RoutineScheduler* Component::Scheduler() const { return &gameObject_->scene()->routines(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!CanStartRoutine()) return {};
    return Scheduler()->Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (gameObject_ && gameObject_->scene()) Scheduler()->Stop(handle);
}

void Component::StopAllRoutines() {
    if (gameObject_ && gameObject_->scene()) Scheduler()->StopAll(this);
}

}  // namespace engine
