/*
 * Mirrors a component's settings and transform into one Box2D body and carries the simulated pose
 * back. Rebuild creates the body from the stored fields and Release destroys it. The property
 * setters store their value and pass it on if a body exists, so settings changed while disabled
 * take effect at the next Rebuild, whereas velocities and forces given without a body are dropped.
 * SyncToBody and SyncFromBody share the last exchanged pose, which is how a transform moved by
 * code is told from one moved by the simulation.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/PhysicsSimulation2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {

// Below these a transform counts as not moved by code (float round trips through the space).
constexpr float kMoveEpsilon = 1e-4f;   // meters
constexpr float kTurnEpsilon = 1e-4f;   // radians

b2BodyType ToBox2D(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
    }
    // Reached only by a value outside the enum, which is treated as dynamic.
    return b2_dynamicBody;
}

// Shortest distance between two angles, whichever way round. For 3.1 and -3.1 the difference is
// 6.2, which exceeds pi, so a full turn is taken off and the result is about 0.083.
float AngleDelta(float a, float b) {
    float d = std::fmod(a - b, 2.0f * Mathf::PI);
    if (d > Mathf::PI) d -= 2.0f * Mathf::PI;
    if (d < -Mathf::PI) d += 2.0f * Mathf::PI;
    return std::fabs(d);
}

const bool kRegistered = RegisterComponent<Rigidbody2D>([](TypeBuilder<Rigidbody2D>& type) {
    type.Property<RigidbodyType2D>("bodyType", &Rigidbody2D::bodyType, &Rigidbody2D::SetBodyType);
    type.Property<float>("gravityScale", &Rigidbody2D::gravityScale, &Rigidbody2D::SetGravityScale);
    type.Property<float>("mass", &Rigidbody2D::mass, &Rigidbody2D::SetMass);
    type.Property<bool>("useAutoMass", &Rigidbody2D::useAutoMass, &Rigidbody2D::SetUseAutoMass);
    type.Property<float>("drag", &Rigidbody2D::drag, &Rigidbody2D::SetDrag);
    type.Property<float>("angularDrag", &Rigidbody2D::angularDrag, &Rigidbody2D::SetAngularDrag);
    type.Property<bool>("freezeRotation", &Rigidbody2D::freezeRotation, &Rigidbody2D::SetFreezeRotation);
    type.Property<bool>("simulated", &Rigidbody2D::simulated, &Rigidbody2D::SetSimulated);
    type.Property<bool>("sleepingAllowed", &Rigidbody2D::sleepingAllowed, &Rigidbody2D::SetSleepingAllowed);
});

}  // namespace

Rigidbody2D::~Rigidbody2D() { Release(); }

void Rigidbody2D::OnEnable() { Rebuild(); }
void Rigidbody2D::OnDisable() { Release(); }

// Releasing first makes this usable on a running body too: it looks up its simulation afresh,
// which is how PhysicsWorld2D moves bodies between simulations. Velocity is not carried over to
// the new body.
void Rigidbody2D::Rebuild() {
    Release();
    if (!isActiveAndEnabled()) return;
    simulation_ = &PhysicsWorld2D::SimulationFor(*this);
    b2BodyDef def;
    def.type = ToBox2D(bodyType_);
    b2Vec2 p = simulation_->ToSim(transform()->position());
    float angle = simulation_->AngleToSim(transform()->rotation());
    def.position = p;
    def.angle = angle;
    def.gravityScale = gravityScale_;
    def.linearDamping = drag_;
    def.angularDamping = angularDrag_;
    def.fixedRotation = freezeRotation_;
    def.allowSleep = sleepingAllowed_;
    def.enabled = simulated_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = simulation_->world().CreateBody(&def);
    // Seeding the exchanged pose with the starting one keeps the next SyncToBody from taking it
    // for a move.
    lastX_ = p.x;
    lastY_ = p.y;
    lastAngle_ = angle;
    simulation_->Join(this);
    // Colliders here and below that have no nearer rigidbody belong to this one now.
    for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>()) {
        if (c->isActiveAndEnabled() && c->GetComponentInParent<Rigidbody2D>() == this) c->Rebuild();
    }
    // Has to follow the collider loop, since Box2D works out mass and centre from the fixtures
    // present.
    ApplyMass();
}

void Rigidbody2D::Release() {
    if (!body_) return;
    // The list is copied because colliders_ is emptied before the colliders rebuild at the end;
    // the Refs let that loop skip one that is gone by then.
    std::vector<Ref<Collider2D>> colliders(colliders_.begin(), colliders_.end());
    // Fixtures are dropped while the body still exists, as DestroyBody would destroy them along
    // with it.
    for (Collider2D* c : colliders_) c->DropFixtures();
    colliders_.clear();
    simulation_->world().DestroyBody(body_);
    body_ = nullptr;
    simulation_->Leave(this);
    simulation_ = nullptr;
    // Colliders still enabled stand on their own until a rigidbody takes them again.
    for (auto& c : colliders)
        if (c && c->isActiveAndEnabled()) c->Rebuild();
}

void Rigidbody2D::Attach(Collider2D* collider) {
    // A collider that attaches again is kept once, so Release handles it a single time.
    if (std::find(colliders_.begin(), colliders_.end(), collider) == colliders_.end()) colliders_.push_back(collider);
}

void Rigidbody2D::Detach(Collider2D* collider) { std::erase(colliders_, collider); }

void Rigidbody2D::ApplyMass() {
    if (!body_) return;
    body_->ResetMassData();
    if (useAutoMass_ || bodyType_ != RigidbodyType2D::Dynamic) return;
    b2MassData data;
    body_->GetMassData(&data);
    float target = mass_ > 0 ? mass_ : 1e-4f;
    if (data.mass > 0) {
        // Same shape of inertia about the centre, scaled to the total asked for.
        float c2 = b2Dot(data.center, data.center);
        float centreInertia = data.I - data.mass * c2;
        data.I = centreInertia * (target / data.mass) + target * c2;
    } else {
        // Without fixture mass there is no inertia to scale; at zero, Box2D does not turn the body
        // under torque.
        data.I = 0;
    }
    data.mass = target;
    body_->SetMassData(&data);
}

void Rigidbody2D::SyncToBody() {
    if (!body_) return;
    b2Vec2 p = simulation_->ToSim(transform()->position());
    float angle = simulation_->AngleToSim(transform()->rotation());
    // Compares with the last exchanged pose, not the body's current one, so only a change made to
    // the transform counts as a move.
    bool moved = std::fabs(p.x - lastX_) > kMoveEpsilon || std::fabs(p.y - lastY_) > kMoveEpsilon ||
                 (!freezeRotation_ && AngleDelta(angle, lastAngle_) > kTurnEpsilon);
    if (!moved) return;
    // A frozen body keeps its own angle, and a turn of its transform alone does not count as a
    // move.
    body_->SetTransform(p, freezeRotation_ ? body_->GetAngle() : angle);
    // SetTransform does not wake anything by itself. A static body never wakes, so the dynamic
    // bodies it now overlaps are woken instead.
    if (bodyType_ != RigidbodyType2D::Static) body_->SetAwake(true);
    else simulation_->WakeOverlapping(body_);
    lastX_ = p.x;
    lastY_ = p.y;
    lastAngle_ = body_->GetAngle();
}

void Rigidbody2D::SyncFromBody() {
    if (!body_ || bodyType_ == RigidbodyType2D::Static || !body_->IsEnabled()) return;
    b2Vec2 p = body_->GetPosition();
    float angle = body_->GetAngle();
    // Exact comparison is enough, because a resting body's pose stays the same bit for bit and its
    // transform is then left untouched.
    if (p.x == lastX_ && p.y == lastY_ && angle == lastAngle_) return;
    Transform* t = transform();
    t->SetPosition(simulation_->FromSim(p, t->position()));
    // A body that only slid leaves the transform's rotation as it is.
    if (angle != lastAngle_) t->SetRotation(simulation_->RotationFromSim(angle));
    lastX_ = p.x;
    lastY_ = p.y;
    lastAngle_ = angle;
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType_ = type;
    if (!body_) return;
    body_->SetType(ToBox2D(type));
    // SetType makes Box2D recompute mass from the fixtures, which would lose a mass set by hand.
    ApplyMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

// While a body exists, auto mass reports what the fixtures weigh, and kinematic or static bodies
// report Box2D's 0. Otherwise it is the stored value.
float Rigidbody2D::mass() const {
    if (body_ && (useAutoMass_ || bodyType_ != RigidbodyType2D::Dynamic)) return body_->GetMass();
    return mass_;
}

void Rigidbody2D::SetMass(float mass) {
    if (!(mass > 0)) {
        LogError(Concat("Rigidbody2D: mass ", mass, " on ", gameObject() ? gameObject()->name() : "?", " must be positive"));
        return;
    }
    mass_ = mass;
    ApplyMass();
}

void Rigidbody2D::SetUseAutoMass(bool on) {
    useAutoMass_ = on;
    ApplyMass();
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    if (body_) body_->SetAngularDamping(drag);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (!body_) return;
    body_->SetFixedRotation(freeze);
    // SetFixedRotation also recomputes the mass data, so the chosen mass is applied again.
    ApplyMass();
}

void Rigidbody2D::SetSimulated(bool on) {
    simulated_ = on;
    if (body_) body_->SetEnabled(on);
}

void Rigidbody2D::SetSleepingAllowed(bool allowed) {
    sleepingAllowed_ = allowed;
    if (body_) body_->SetSleepingAllowed(allowed);
}

Vector2 Rigidbody2D::velocity() const {
    if (!body_) return {};
    b2Vec2 v = body_->GetLinearVelocity();
    return {simulation_->ToUnits(v.x), simulation_->ToUnits(v.y)};
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    if (body_) body_->SetLinearVelocity({simulation_->ToMeters(v.x), simulation_->ToMeters(v.y)});
}

float Rigidbody2D::angularVelocity() const { return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : 0.0f; }

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    // Box2D would still turn a body with fixed rotation that is given a spin.
    if (body_ && !freezeRotation_) body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

// Read from the body, so a transform moved by code shows here only after SyncToBody.
Vector2 Rigidbody2D::position() const {
    if (!body_) return {};
    b2Vec2 p = body_->GetPosition();
    return {simulation_->ToUnits(p.x), simulation_->ToUnits(p.y)};
}

float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * Mathf::Rad2Deg : 0.0f; }

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!body_) return;
    // Force holds one length factor, so it is divided by the scale once: at 100 pixels per unit,
    // 100 becomes 1 newton. An impulse changes velocity at once; a force acts during the next
    // step.
    b2Vec2 f{simulation_->ToMeters(force.x), simulation_->ToMeters(force.y)};
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyLinearImpulseToCenter(f, true);
    } else {
        body_->ApplyForceToCenter(f, true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_) return;
    // Torque holds length squared, hence two divisions: at 100 pixels per unit, 10000 becomes 1.
    torque = simulation_->ToMeters(simulation_->ToMeters(torque));  // kg·units²/s² to kg·m²/s²
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyAngularImpulse(torque, true);
    } else {
        body_->ApplyTorque(torque, true);
    }
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }
void Rigidbody2D::Sleep() {
    if (body_) body_->SetAwake(false);
}
void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

}  // namespace engine
