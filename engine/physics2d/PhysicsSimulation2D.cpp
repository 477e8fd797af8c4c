/*
 * Runs one Box2D world and translates between it and the scene. Step pushes transforms of static
 * colliders and rigidbodies in, advances the world, syncs the rigidbodies back and then delivers
 * trigger callbacks. Contacts pass through a queue: the listener fills events_ while Box2D works,
 * and DispatchTriggers later folds them into pairs_, which counts touching fixtures per pair of
 * colliders. Points and angles cross the border in ToSim, AngleToSim, FromSim and RotationFromSim,
 * relative to the space if there is one.
 */
#include "engine/physics2d/PhysicsSimulation2D.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/TriggerListener2D.h"
#include "engine/scene/Transform.h"

namespace engine {

// Also hears EndContact outside Step, when a touching fixture or body is destroyed; such events
// wait in the queue for the next dispatch.
class PhysicsSimulation2D::Listener final : public b2ContactListener {
public:
    explicit Listener(PhysicsSimulation2D& sim) : sim_(sim) {}
    void BeginContact(b2Contact* contact) override { sim_.QueueContact(contact, true); }
    void EndContact(b2Contact* contact) override { sim_.QueueContact(contact, false); }

private:
    PhysicsSimulation2D& sim_;
};

namespace {

Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

std::uint64_t KeyOf(const Ref<Collider2D>& c) { return c.key(); }

// Listeners on the collider's object, and on its rigidbody's object when that is another one.
std::vector<Ref<Component>> ListenersOf(Collider2D* collider) {
    std::vector<Ref<Component>> out;
    auto collect = [&out](GameObject* go) {
        if (!go) return;
        for (const auto& c : go->components())
            if (dynamic_cast<TriggerListener2D*>(c.get())) out.emplace_back(c.get());
    };
    collect(collider->gameObject());
    Rigidbody2D* rb = collider->attachedRigidbody();
    if (rb && rb->gameObject() != collider->gameObject()) collect(rb->gameObject());
    return out;
}

enum class TriggerCall { Enter, Stay, Exit };

void Notify(const Ref<Collider2D>& self, const Ref<Collider2D>& other, TriggerCall call) {
    Collider2D* s = self.Get();
    Collider2D* o = other.Get();
    if (!s || !o) return;
    for (const auto& ref : ListenersOf(s)) {
        auto* listener = dynamic_cast<TriggerListener2D*>(ref.Get());
        // An earlier listener in this loop may have destroyed this component or the other
        // collider, so both are looked up again.
        if (!listener || !other.Get()) continue;
        switch (call) {
            case TriggerCall::Enter: listener->OnTriggerEnter2D(other.Get()); break;
            case TriggerCall::Stay: listener->OnTriggerStay2D(other.Get()); break;
            case TriggerCall::Exit: listener->OnTriggerExit2D(other.Get()); break;
        }
    }
}

}  // namespace

// A scale that is zero, negative or NaN falls back to 100, since ToSim divides by it. The contact
// listener is set before a body can exist, so no contact is missed.
PhysicsSimulation2D::PhysicsSimulation2D(Transform* space, float pixelsPerUnit, Vector2 gravity)
    : world_(std::make_unique<b2World>(b2Vec2(gravity.x, gravity.y))),
      listener_(std::make_unique<Listener>(*this)),
      space_(space),
      hasSpace_(space != nullptr),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f) {
    if (!(pixelsPerUnit > 0)) LogError(Concat("Physics2D: pixelsPerUnit ", pixelsPerUnit, " is not positive; using 100"));
    world_->SetContactListener(listener_.get());
    Physics2D::Register(this);
}

PhysicsSimulation2D::~PhysicsSimulation2D() {
    // Members must let go while the world still exists, as a collider's Release destroys its body
    // in it.
    DetachAll();
    world_->SetContactListener(nullptr);
    Physics2D::Unregister(this);
}

void PhysicsSimulation2D::SetGravity(Vector2 gravity) { world_->SetGravity(b2Vec2(gravity.x, gravity.y)); }

Vector2 PhysicsSimulation2D::gravity() const {
    b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

// Takes a world point into the space's local frame, then into meters, dropping z. At 100 units per
// meter, local (250, 100) becomes (2.5, 1). If the space no longer resolves, world coordinates are
// used.
b2Vec2 PhysicsSimulation2D::ToSim(Vector3 worldPoint) const {
    Vector3 p = worldPoint;
    if (hasSpace_) {
        if (Transform* space = space_.Get()) p = space->InverseTransformPoint(worldPoint);
    }
    return {p.x / pixelsPerUnit_, p.y / pixelsPerUnit_};
}

float PhysicsSimulation2D::AngleToSim(const Quaternion& worldRotation) const {
    Quaternion q = worldRotation;
    if (hasSpace_) {
        if (Transform* space = space_.Get()) q = Quaternion::Inverse(space->rotation()) * worldRotation;
    }
    float degrees = q.eulerAngles().z;
    // Folded so that a small clockwise turn stays small: 350 degrees becomes -10, about -0.175
    // radians.
    if (degrees > 180.0f) degrees -= 360.0f;
    return degrees * Mathf::Deg2Rad;
}

// Undoes ToSim. The simulation has no depth, so z is taken from the current position as measured
// in the space.
Vector3 PhysicsSimulation2D::FromSim(b2Vec2 p, Vector3 current) const {
    Transform* space = hasSpace_ ? space_.Get() : nullptr;
    float depth = space ? space->InverseTransformPoint(current).z : current.z;
    Vector3 local{p.x * pixelsPerUnit_, p.y * pixelsPerUnit_, depth};
    return space ? space->TransformPoint(local) : local;
}

// Undoes AngleToSim; the result turns about the space's z axis, and a tilt the object had is not
// restored.
Quaternion PhysicsSimulation2D::RotationFromSim(float angle) const {
    Quaternion q = Quaternion::Euler(0, 0, angle * Mathf::Rad2Deg);
    if (hasSpace_) {
        if (Transform* space = space_.Get()) return space->rotation() * q;
    }
    return q;
}

// Joining twice keeps one entry, so a member is not synced twice in a step.
void PhysicsSimulation2D::Join(Rigidbody2D* body) {
    if (std::find(bodies_.begin(), bodies_.end(), body) == bodies_.end()) bodies_.push_back(body);
}
void PhysicsSimulation2D::Leave(Rigidbody2D* body) { std::erase(bodies_, body); }
void PhysicsSimulation2D::Join(Collider2D* collider) {
    if (std::find(statics_.begin(), statics_.end(), collider) == statics_.end()) statics_.push_back(collider);
}
void PhysicsSimulation2D::Leave(Collider2D* collider) { std::erase(statics_, collider); }

void PhysicsSimulation2D::DetachAll() {
    // Copies: releasing changes the lists.
    for (auto* c : std::vector<Collider2D*>(statics_)) c->Release();
    for (auto* b : std::vector<Rigidbody2D*>(bodies_)) b->Release();
    bodies_.clear();
    statics_.clear();
    // The releases above may have queued end contacts; they are discarded here, so a simulation
    // being torn down reports no trigger exits for them.
    events_.clear();
    pairs_.clear();
}

// Box2D can call this in the middle of a step, when the world is locked against changes, so it
// records the contact and leaves the callbacks to DispatchTriggers. Contacts without a sensor are
// plain collisions and are ignored, as are two fixtures of one collider.
void PhysicsSimulation2D::QueueContact(b2Contact* contact, bool begin) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (!fa->IsSensor() && !fb->IsSensor()) return;
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b || a == b) return;
    events_.push_back({Ref<Collider2D>(a), Ref<Collider2D>(b), begin});
}

// Wakes dynamic bodies whose bounding boxes meet those of the body's fixtures, so a near miss may
// wake one too. Returning true keeps the query going past the first hit.
void PhysicsSimulation2D::WakeOverlapping(const b2Body* body) {
    struct Waker final : b2QueryCallback {
        bool ReportFixture(b2Fixture* fixture) override {
            b2Body* other = fixture->GetBody();
            if (other->GetType() == b2_dynamicBody) other->SetAwake(true);
            return true;
        }
    } waker;
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            world_->QueryAABB(&waker, f->GetAABB(child));
        }
    }
}

void PhysicsSimulation2D::Step(float seconds, int velocityIterations, int positionIterations) {
    if (!(seconds > 0)) return;
    // Members may leave while their neighbours sync (a callback disabling an object): iterate copies.
    std::vector<Ref<Rigidbody2D>> bodies(bodies_.begin(), bodies_.end());
    std::vector<Ref<Collider2D>> statics(statics_.begin(), statics_.end());
    for (auto& c : statics)
        if (c) c->SyncStaticBody();
    for (auto& b : bodies)
        if (b) b->SyncToBody();
    world_->Step(seconds, velocityIterations, positionIterations);
    for (auto& b : bodies)
        if (b) b->SyncFromBody();
    DispatchTriggers();
}

void PhysicsSimulation2D::DispatchTriggers() {
    std::vector<ContactEvent> events;
    // Taking the queue out first leaves events raised by the callbacks for the next dispatch.
    events.swap(events_);
    for (auto& [key, pair] : pairs_) pair.fresh = false;
    for (const auto& e : events) {
        std::uint64_t ka = KeyOf(e.a), kb = KeyOf(e.b);
        // Ordering the keys makes (7, 3) and (3, 7) the same pair.
        auto key = ka < kb ? std::make_pair(ka, kb) : std::make_pair(kb, ka);
        if (e.begin) {
            Pair& pair = pairs_[key];
            // Counts fixture contacts, so a collider of three pieces enters once: the count goes
            // from 0 to 3, and Exit waits until it is back at 0.
            if (pair.contacts++ == 0) {
                pair.a = e.a;
                pair.b = e.b;
                pair.fresh = true;
                Notify(e.a, e.b, TriggerCall::Enter);
                Notify(e.b, e.a, TriggerCall::Enter);
            }
        } else {
            auto it = pairs_.find(key);
            if (it == pairs_.end()) continue;
            if (--it->second.contacts > 0) continue;
            // Copied out because the erase destroys the entry.
            Ref<Collider2D> a = it->second.a, b = it->second.b;
            pairs_.erase(it);
            Notify(a, b, TriggerCall::Exit);
            Notify(b, a, TriggerCall::Exit);
        }
    }
    // Collected first, so that callbacks do not run while the map is being walked.
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> staying;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        // A pair whose collider died without an end contact (freed with its object) is dropped.
        if (!it->second.a || !it->second.b) {
            it = pairs_.erase(it);
            continue;
        }
        // A pair that entered during this dispatch gets its first Stay in a later one.
        if (!it->second.fresh) staying.emplace_back(it->second.a, it->second.b);
        ++it;
    }
    for (const auto& [a, b] : staying) {
        Notify(a, b, TriggerCall::Stay);
        Notify(b, a, TriggerCall::Stay);
    }
}

}  // namespace engine
