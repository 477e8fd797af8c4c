/*
 * Gives an object and its children a Box2D simulation of their own and moves running bodies and
 * colliders in and out of it. The simulation exists only while the component is enabled; at other
 * times the setters just store values for the next one. SimulationFor is the lookup through which
 * a rigidbody finds its simulation, so RebuildMembers has to run after simulation_ has its new
 * value.
 */
#include "engine/physics2d/PhysicsWorld2D.h"

#include "engine/base/Log.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PhysicsSimulation2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {
const bool kRegistered = RegisterComponent<PhysicsWorld2D>([](TypeBuilder<PhysicsWorld2D>& type) {
    type.Property<Vector2>("gravity", &PhysicsWorld2D::gravity, &PhysicsWorld2D::SetGravity);
    type.Property<float>("pixelsPerUnit", &PhysicsWorld2D::pixelsPerUnit, &PhysicsWorld2D::SetPixelsPerUnit);
});
}  // namespace

PhysicsWorld2D::~PhysicsWorld2D() = default;

// Starts at the component's own object and walks up, so with nested worlds the inner one wins. A
// disabled world has no simulation and is passed over.
PhysicsSimulation2D& PhysicsWorld2D::SimulationFor(const Component& c) {
    for (const GameObject* go = c.gameObject(); go; go = go->parentObject()) {
        for (auto* world : go->GetComponents<PhysicsWorld2D>()) {
            if (world->simulation_) return *world->simulation_;
        }
    }
    return Physics2D::DefaultSimulation();
}

void PhysicsWorld2D::SetGravity(Vector2 gravity) {
    gravity_ = gravity;
    if (simulation_) simulation_->SetGravity(gravity);
}

void PhysicsWorld2D::SetPixelsPerUnit(float pixelsPerUnit) {
    // Written as a negated comparison so that NaN is refused along with zero and negatives.
    if (!(pixelsPerUnit > 0)) {
        LogError(Concat("PhysicsWorld2D: pixelsPerUnit ", pixelsPerUnit, " must be positive"));
        return;
    }
    pixelsPerUnit_ = pixelsPerUnit;
    if (!simulation_) return;
    // Bodies hold a plain pointer to their simulation, so they must leave before the assignment
    // destroys it.
    simulation_->DetachAll();
    simulation_ = std::make_unique<PhysicsSimulation2D>(transform(), pixelsPerUnit_, gravity_);
    RebuildMembers();
}

void PhysicsWorld2D::OnEnable() {
    simulation_ = std::make_unique<PhysicsSimulation2D>(transform(), pixelsPerUnit_, gravity_);
    // Bodies below that were already running (the world was added or enabled late) move in.
    RebuildMembers();
}

void PhysicsWorld2D::OnDisable() {
    // Moving the pointer out first leaves simulation_ null, so lookups made while members detach
    // already skip this world.
    auto simulation = std::move(simulation_);
    simulation->DetachAll();
    simulation.reset();
    // Members still running (only this component was disabled) fall back to the default simulation.
    RebuildMembers();
}

void PhysicsWorld2D::RebuildMembers() {
    // Rigidbodies go first because each rebuilds its own colliders; the second loop then handles
    // only those without one.
    for (auto* rb : gameObject()->GetComponentsInChildren<Rigidbody2D>())
        if (rb->isActiveAndEnabled()) rb->Rebuild();
    for (auto* c : gameObject()->GetComponentsInChildren<Collider2D>())
        if (c->isActiveAndEnabled() && !c->attachedRigidbody()) c->Rebuild();
}

}  // namespace engine
