#pragma once
// The 2D physics facility. Bodies live in simulations: one for each enabled PhysicsWorld2D (which sets the
// space, scale and gravity for the bodies below it) and a default one in world space for the rest. Every
// simulation is stepped once per fixed step, after the scene's FixedUpdate, in the order they were made.
//
// Units: a simulation works in meters; pixelsPerUnit of its space's units make one meter. Gravity is in
// meters per second squared; velocities and forces read and written on bodies are in the space's units.

#include <vector>

#include "engine/base/Vector2.h"

namespace engine {

class PhysicsSimulation2D;

class Physics2D {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    // Settings of the default simulation.
    static Vector2 gravity();
    static void SetGravity(Vector2 gravity);
    static float pixelsPerUnit();
    static void SetPixelsPerUnit(float pixelsPerUnit);

    // Steps every simulation once by `seconds` (the engine does this each fixed step).
    static void Simulate(float seconds);
    static bool autoSimulation();
    static void SetAutoSimulation(bool on);

    static PhysicsSimulation2D& DefaultSimulation();
    // Drops the default simulation (bodies still in it are detached first) and the settings.
    static void Reset();

    // Internal: the live simulations, in creation order.
    static void Register(PhysicsSimulation2D* simulation);
    static void Unregister(PhysicsSimulation2D* simulation);
};

}  // namespace engine
