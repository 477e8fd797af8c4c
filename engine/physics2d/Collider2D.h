#pragma once
// Base of the 2D colliders. A collider gives its shape to the nearest enabled Rigidbody2D on its object or
// above it; without one it is a static body of its own that follows its transform. A trigger collider
// reports overlaps (TriggerListener2D) instead of colliding. Shapes are in the object's local units and take
// its placement and scale at the time they are built; changing a property rebuilds them.

#include <vector>

#include "engine/base/Vector2.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Fixture;
struct b2Vec2;

namespace engine {

class PhysicsSimulation2D;
class Rigidbody2D;

class Collider2D : public Component {
    ENGINE_COMPONENT(Collider2D)

public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    float density() const { return density_; }
    void SetDensity(float density);
    float friction() const { return friction_; }
    void SetFriction(float friction);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);

    // The rigidbody the shape belongs to, or null for a collider standing on its own.
    Rigidbody2D* attachedRigidbody() const { return attached_; }
    // True when a point (world space) lies inside the shape.
    bool OverlapPoint(Vector2 worldPoint) const;
    // Number of physics shapes built (a concave polygon gives several).
    int shapeCount() const { return static_cast<int>(fixtures_.size()); }

    // Internal, for rigidbodies and the simulation.
    void Rebuild();
    void Release();
    // A rigidbody going away takes its fixtures; the collider then stands alone when still enabled.
    void DropFixtures();
    void SyncStaticBody();

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Shapes in local units, offset not yet applied; the base class places them on the body.
    struct Shapes {
        std::vector<std::vector<Vector2>> polygons;  // convex, at most 8 corners each
        std::vector<std::pair<Vector2, float>> circles;
        std::vector<std::vector<Vector2>> chains;  // open polylines
    };
    virtual void CollectShapes(Shapes& out) const = 0;
    // Subclasses call it when a shape property changes.
    void ShapeChanged();

private:
    void CreateFixtures(b2Body* body, PhysicsSimulation2D& simulation);
    b2Vec2 ToBody(Vector2 local, b2Body* body, PhysicsSimulation2D& simulation) const;

    bool isTrigger_ = false;
    Vector2 offset_{};
    float density_ = 1.0f;
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;

    Rigidbody2D* attached_ = nullptr;
    b2Body* ownBody_ = nullptr;  // when standing alone
    PhysicsSimulation2D* simulation_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    float lastX_ = 0, lastY_ = 0, lastAngle_ = 0;
};

}  // namespace engine
