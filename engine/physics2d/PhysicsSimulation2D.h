#pragma once
// Internal: one Box2D world with the space it simulates in (a transform, or world space), its scale, the
// bodies in it and the trigger pairs it reports. Rigidbody2D and Collider2D join and leave it; the
// simulation never owns them, and they leave before it goes (DetachAll).

#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Quaternion.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/scene/Ref.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

class PhysicsSimulation2D {
public:
    PhysicsSimulation2D(Transform* space, float pixelsPerUnit, Vector2 gravity);
    ~PhysicsSimulation2D();
    PhysicsSimulation2D(const PhysicsSimulation2D&) = delete;
    PhysicsSimulation2D& operator=(const PhysicsSimulation2D&) = delete;

    b2World& world() { return *world_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    void SetGravity(Vector2 gravity);
    Vector2 gravity() const;

    // Between a world-space placement and the simulation's meters.
    b2Vec2 ToSim(Vector3 worldPoint) const;
    float AngleToSim(const Quaternion& worldRotation) const;
    // The world point for a simulation position, keeping `current`'s depth in the space.
    Vector3 FromSim(b2Vec2 p, Vector3 current) const;
    Quaternion RotationFromSim(float angle) const;
    // A length in space units as meters, and back.
    float ToMeters(float units) const { return units / pixelsPerUnit_; }
    float ToUnits(float meters) const { return meters * pixelsPerUnit_; }

    void Join(Rigidbody2D* body);
    void Leave(Rigidbody2D* body);
    // Colliders without a rigidbody, each on a static body of its own.
    void Join(Collider2D* collider);
    void Leave(Collider2D* collider);
    // Every member releases its bodies and fixtures and leaves (the simulation is about to go).
    void DetachAll();

    // Transforms moved by code are carried into the bodies, the world steps, moved bodies are written back
    // to their transforms, then trigger callbacks run.
    void Step(float seconds, int velocityIterations, int positionIterations);

    // Trigger contacts reported by Box2D (also while fixtures are destroyed), delivered after the next step.
    void QueueContact(b2Contact* contact, bool begin);
    // Wakes the dynamic bodies overlapping a fixture's area (a static collider moved into them).
    void WakeOverlapping(const b2Body* body);

    std::size_t bodyCount() const { return bodies_.size() + statics_.size(); }
    std::size_t triggerPairCount() const { return pairs_.size(); }

private:
    struct ContactEvent {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        bool begin = false;
    };
    struct Pair {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        int contacts = 0;
        bool fresh = true;  // entered during this step: no Stay yet
    };
    class Listener;

    void DispatchTriggers();

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Listener> listener_;
    Ref<Transform> space_;
    bool hasSpace_ = false;
    float pixelsPerUnit_ = 100.0f;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> statics_;
    std::vector<ContactEvent> events_;
    std::map<std::pair<std::uint64_t, std::uint64_t>, Pair> pairs_;
};

}  // namespace engine
