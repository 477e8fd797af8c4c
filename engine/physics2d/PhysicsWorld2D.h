#pragma once
// Makes its object the space of a simulation of its own: the bodies below it move in its local coordinates,
// so a machine scaled with the screen behaves the same at every window size. pixelsPerUnit of its local
// units make one meter; gravity is in meters per second squared. Set both in the layout.

#include <memory>

#include "engine/base/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsSimulation2D;

class PhysicsWorld2D : public Component {
    ENGINE_COMPONENT(PhysicsWorld2D)

public:
    ~PhysicsWorld2D() override;

    Vector2 gravity() const { return gravity_; }
    void SetGravity(Vector2 gravity);
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Rebuilds every body below when it changes while running.
    void SetPixelsPerUnit(float pixelsPerUnit);

    // Null while disabled.
    PhysicsSimulation2D* simulation() const { return simulation_.get(); }

    // The simulation a component below `c` joins: the nearest enabled world above it, else the default.
    static PhysicsSimulation2D& SimulationFor(const Component& c);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RebuildMembers();

    Vector2 gravity_{0.0f, -9.81f};
    float pixelsPerUnit_ = 100.0f;
    std::unique_ptr<PhysicsSimulation2D> simulation_;
};

}  // namespace engine
