/*
 * Holds the global physics settings and the list of live simulations in one State built on first
 * use. Simulations add and remove themselves through Register and Unregister, and Simulate steps
 * them from that list. The default simulation is created on demand from the current settings.
 */
#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <memory>

#include "engine/physics2d/PhysicsSimulation2D.h"

namespace engine {
namespace {

struct State {
    Vector2 gravity{0.0f, -9.81f};
    float pixelsPerUnit = 100.0f;
    bool autoSimulation = true;
    std::vector<PhysicsSimulation2D*> simulations;
    // Declared after the list so that it is destroyed first: its destructor still unregisters from
    // that list.
    std::unique_ptr<PhysicsSimulation2D> defaultSimulation;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

Vector2 Physics2D::gravity() { return S().gravity; }

void Physics2D::SetGravity(Vector2 gravity) {
    S().gravity = gravity;
    if (S().defaultSimulation) S().defaultSimulation->SetGravity(gravity);
}

float Physics2D::pixelsPerUnit() { return S().pixelsPerUnit; }

void Physics2D::SetPixelsPerUnit(float pixelsPerUnit) {
    // The negated test also rejects NaN. A default simulation that already exists keeps its scale.
    if (!(pixelsPerUnit > 0)) return;
    S().pixelsPerUnit = pixelsPerUnit;
}

bool Physics2D::autoSimulation() { return S().autoSimulation; }
void Physics2D::SetAutoSimulation(bool on) { S().autoSimulation = on; }

void Physics2D::Simulate(float seconds) {
    // A step's callbacks may add or remove simulations: step those present at the start that still exist.
    auto simulations = S().simulations;
    for (auto* sim : simulations) {
        auto& live = S().simulations;
        if (std::find(live.begin(), live.end(), sim) == live.end()) continue;
        sim->Step(seconds, kVelocityIterations, kPositionIterations);
    }
}

PhysicsSimulation2D& Physics2D::DefaultSimulation() {
    auto& s = S();
    if (!s.defaultSimulation) s.defaultSimulation = std::make_unique<PhysicsSimulation2D>(nullptr, s.pixelsPerUnit, s.gravity);
    return *s.defaultSimulation;
}

void Physics2D::Reset() {
    // Its destructor detaches its members and unregisters it; a later DefaultSimulation call
    // builds a new one from the restored settings.
    S().defaultSimulation.reset();
    S().gravity = {0.0f, -9.81f};
    S().pixelsPerUnit = 100.0f;
    S().autoSimulation = true;
}

void Physics2D::Register(PhysicsSimulation2D* simulation) { S().simulations.push_back(simulation); }
void Physics2D::Unregister(PhysicsSimulation2D* simulation) { std::erase(S().simulations, simulation); }

}  // namespace engine
